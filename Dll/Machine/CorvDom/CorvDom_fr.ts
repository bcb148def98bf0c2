<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of CorvDom, the domain library -->
<context>
    <name>CorvDom</name>
    <message>
        <source>Machine connection switched off
Domain update aborted</source>
        <extracomment>17011</extracomment>
        <translation>Connexion machine coupée
Mise à jour du domaine abandonnée</translation>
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
        <source>Edition error
A Domaine must have a machine and a 10 digits serial number</source>
        <extracomment>17020</extracomment>
        <translation>Erreur d&apos;édition
Un domaine doit avoir une machine et un numéro de série de 10 chiffres</translation>
    </message>
    <message>
        <source>MACHINE DOMAIN EDITION</source>
        <extracomment>18000</extracomment>
        <translation>EDITION DU DOMAINE MACHINE</translation>
    </message>
    <message>
        <source>Some spaces have been found in the edited machine Domain
Do you want to correct it ?</source>
        <extracomment>18100</extracomment>
        <translation>Des espaces ont été trouvés dans le domaine machine édité
Voulez-vous le corriger ?</translation>
    </message>
</context>
</TS>
