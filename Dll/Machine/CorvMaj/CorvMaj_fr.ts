<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of CorvMaj, the software update library -->
<context>
    <name>CorvMaj</name>
    <message>
        <source>This function can not be executed
An other action is running on this machine update</source>
        <extracomment>17010</extracomment>
        <translation>Cette fonction ne peut pas être exécutée
Une autre action est en cours sur la mise à jour de cette machine</translation>
    </message>
    <message>
        <source>Machine connection switched off
Machine update aborted</source>
        <extracomment>17011</extracomment>
        <translation>Connexion machine coupée
Mise à jour de la machine abandonnée</translation>
    </message>
    <message>
        <source>Your acces rights are too low to execute the machine update
You first have to own the machine
Execute System function &apos;owning the machine&apos;</source>
        <extracomment>17014</extracomment>
        <translation>Vos droits d&apos;accès sont trop faibles pour exécuter la mise à jour de la machine
Vous devez d&apos;abord posséder la machine
Exécutez la fonction système &apos;prise de possession de la machine&apos;</translation>
    </message>
    <message>
        <source>The Tuneware you have choosen does not match with the machine</source>
        <extracomment>17015</extracomment>
        <translation>Le Tuneware choisi ne correspond pas à la machine</translation>
    </message>
    <message>
        <source>A Tuneware is already opened for this machine, You first have to close this Tuneware</source>
        <extracomment>17016</extracomment>
        <translation>Un Tuneware est déjà ouvert pour cette machine, vous devez d&apos;abord fermer ce Tuneware</translation>
    </message>
    <message>
        <source>Machine exchanged during update</source>
        <extracomment>17017</extracomment>
        <translation>Machine changée pendant la mise à jour</translation>
    </message>
    <message>
        <source>Machine swith off during update</source>
        <extracomment>17018</extracomment>
        <translation>Machine coupée pendant la mise à jour</translation>
    </message>
    <message>
        <source>Writing machine system software</source>
        <extracomment>18000</extracomment>
        <translation>Ecriture du logiciel système de la machine</translation>
    </message>
    <message>
        <source>Writing machine application software</source>
        <extracomment>18001</extracomment>
        <translation>Ecriture du logiciel d&apos;application de la machine</translation>
    </message>
    <message>
        <source>Writing machine application data</source>
        <extracomment>18002</extracomment>
        <translation>Ecriture des données d&apos;application de la machine</translation>
    </message>
</context>
</TS>
