<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Corvane</name>
    <message>
        <source>Exit to Install</source>
        <translation>Quitter pour installer</translation>
    </message>
</context>
</TS>
