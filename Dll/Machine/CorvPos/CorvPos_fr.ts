<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of CorvPos, the possessor library -->
<context>
    <name>CorvPos</name>
    <message>
        <source>This function can not be executed
An other action is running on this machine Possessor update</source>
        <extracomment>17010</extracomment>
        <translation>Cette fonction ne peut pas être exécutée
Une autre action est en cours sur la mise à jour du possesseur de cette machine</translation>
    </message>
    <message>
        <source>Machine connection switched off
Possessor update aborted</source>
        <extracomment>17011</extracomment>
        <translation>Connexion machine coupée
Mise à jour du possesseur abandonnée</translation>
    </message>
    <message>
        <source>Machine exchanged during Domain update</source>
        <extracomment>17014</extracomment>
        <translation>Machine changée pendant la mise à jour du domaine</translation>
    </message>
    <message>
        <source>A Tuneware is already opened for this machine, you first ought to close this Tuneware</source>
        <extracomment>17015</extracomment>
        <translation>Un Tuneware est déjà ouvert pour cette machine, vous devez d&apos;abord fermer ce Tuneware</translation>
    </message>
    <message>
        <source>MACHINE POSSESSOR EDITION</source>
        <extracomment>18000</extracomment>
        <translation>EDITION DU POSSESSEUR MACHINE</translation>
    </message>
    <message>
        <source>You do not match with the actual machine Possessor
All machine application will be erased and will have to be reload
PROCEED ?</source>
        <extracomment>18100</extracomment>
        <translation>Vous ne correspondez pas au possesseur actuel de la machine
Toute l&apos;application de la machine sera effacée et devra être rechargée
CONTINUER ?</translation>
    </message>
    <message>
        <source>This will forbid or restrict the machine acces to all other users
PROCEED ?</source>
        <extracomment>18101</extracomment>
        <translation>Cela interdira ou restreindra l&apos;accès à la machine pour tous les autres utilisateurs
CONTINUER ?</translation>
    </message>
    <message>
        <source>This will open the machine acces to all other users
PROCEED ?</source>
        <extracomment>18102</extracomment>
        <translation>Cela ouvrira l&apos;accès à la machine à tous les autres utilisateurs
CONTINUER ?</translation>
    </message>
    <message>
        <source>You do not match with the actual machine Possessor
This operation cannot be executed directly,
but you can use the machine possession taking function</source>
        <extracomment>18103</extracomment>
        <translation>Vous ne correspondez pas au possesseur actuel de la machine
Cette opération ne peut pas être exécutée directement,
mais vous pouvez utiliser la fonction de prise de possession de la machine</translation>
    </message>
    <message>
        <source>The machine possessor cannot  be calculated from your Possessor
You may use the machine possession edition function</source>
        <extracomment>18104</extracomment>
        <translation>Le possesseur de la machine ne peut pas être calculé à partir de votre possesseur
Vous pouvez utiliser la fonction d&apos;édition du possesseur de la machine</translation>
    </message>
    <message>
        <source>Machine Possessor injection succeeded
You are nom the machine owner</source>
        <extracomment>18200</extracomment>
        <translation>Injection du possesseur machine réussie
Vous êtes maintenant le propriétaire de la machine</translation>
    </message>
    <message>
        <source>Machine Possessor release succedeed
You are no more the only one machine owner</source>
        <extracomment>18201</extracomment>
        <translation>Libération du possesseur machine réussie
Vous n&apos;êtes plus le seul propriétaire de la machine</translation>
    </message>
    <message>
        <source>No Possessor modification to execute</source>
        <extracomment>18202</extracomment>
        <translation>Aucune modification du possesseur à exécuter</translation>
    </message>
    <message>
        <source>Some spaces have been found in the edited machine Domain
Do you want to correct it ?</source>
        <extracomment>18300</extracomment>
        <translation>Des espaces ont été trouvés dans le domaine machine édité
Voulez-vous le corriger ?</translation>
    </message>
</context>
</TS>
