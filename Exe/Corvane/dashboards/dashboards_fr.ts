<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the dashboards -->
<context>
    <name>Corvane</name>
    <message>
        <source>Save history of all the scopes of this machine</source>
        <extracomment>17063</extracomment>
        <translation>Enregistrer l&apos;historique de tous les oscilloscopes de cette machine</translation>
    </message>
    <message>
        <source>Load history of all the scopes of this machine</source>
        <extracomment>17064</extracomment>
        <translation>Charger l&apos;historique de tous les oscilloscopes de cette machine</translation>
    </message>
    <message>
        <source>Save history of this scope</source>
        <extracomment>17065</extracomment>
        <translation>Enregistrer l&apos;historique de cet oscilloscope</translation>
    </message>
    <message>
        <source>Load history of this scope</source>
        <extracomment>17066</extracomment>
        <translation>Charger l&apos;historique de cet oscilloscope</translation>
    </message>
</context>
</TS>
