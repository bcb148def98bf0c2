<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CorvDom</name>
    <message>
        <source>MACHINE DOMAIN EDITION</source>
        <translation>EDITION DU DOMAINE MACHINE</translation>
    </message>
</context>
</TS>
