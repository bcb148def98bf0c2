<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of CorvCal, the calendar library -->
<context>
    <name>CorvCal</name>
    <message>
        <source>This function can not be executed
An other action is running on this machine calendar</source>
        <extracomment>17010</extracomment>
        <translation>Cette fonction ne peut pas être exécutée
Une autre action est en cours sur le calendrier de cette machine</translation>
    </message>
    <message>
        <source>Machine connection switched off
Loading calendar aborted</source>
        <extracomment>17011</extracomment>
        <translation>Connexion machine coupée
Chargement du calendrier abandonné</translation>
    </message>
    <message>
        <source>LOADING CALENDAR</source>
        <extracomment>18000</extracomment>
        <translation>CHARGEMENT DU CALENDRIER</translation>
    </message>
    <message>
        <source>MACHINE CALENDAR</source>
        <extracomment>18003</extracomment>
        <translation>CALENDRIER MACHINE</translation>
    </message>
</context>
</TS>
