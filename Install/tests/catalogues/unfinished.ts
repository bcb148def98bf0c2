<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Corvane</name>
    <message>
        <source>Exit to Install</source>
        <translation>Quitter pour installer</translation>
    </message>
    <message>
        <source>Exit to Corvane</source>
        <translation type="unfinished">Retour</translation>
    </message>
    <message>
        <source>Update comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
