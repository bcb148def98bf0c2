<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of CorvDus, the application data library -->
<context>
    <name>CorvDus</name>
    <message>
        <source>Machine connection switched off
Reading data user aborted</source>
        <extracomment>17011</extracomment>
        <translation>Connexion machine coupée
Lecture des données utilisateur abandonnée</translation>
    </message>
    <message>
        <source>Your acces rights are too low to execute data user action
You first have to own the machine
Execute System function &apos;owning the machine&apos;</source>
        <extracomment>17014</extracomment>
        <translation>Vos droits d&apos;accès sont trop faibles pour exécuter l&apos;action sur les données utilisateur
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
        <source>Machine exchanged during action</source>
        <extracomment>17017</extracomment>
        <translation>Machine changée pendant l&apos;action</translation>
    </message>
    <message>
        <source>Reading machine application data</source>
        <extracomment>18001</extracomment>
        <translation>Lecture des données d&apos;application de la machine</translation>
    </message>
</context>
</TS>
