<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the frame that every action library carries -->
<context>
    <name>ActionFrame</name>
    <message>
        <source>Action canceled
Unknown error</source>
        <extracomment>17000</extracomment>
        <translation>Action annulée
Erreur inconnue</translation>
    </message>
    <message>
        <source>Action canceled
Corvane internal error</source>
        <extracomment>17001</extracomment>
        <translation>Action annulée
Erreur interne de Corvane</translation>
    </message>
    <message>
        <source>Action canceled
Dll data error</source>
        <extracomment>17002</extracomment>
        <translation>Action annulée
Erreur de données de la Dll</translation>
    </message>
    <message>
        <source>Action canceled
Dll target error</source>
        <extracomment>17003</extracomment>
        <translation>Action annulée
Erreur de cible de la Dll</translation>
    </message>
    <message>
        <source>Action canceled
Dll action error</source>
        <extracomment>17004</extracomment>
        <translation>Action annulée
Erreur d&apos;action de la Dll</translation>
    </message>
    <message>
        <source>Action canceled
Acces rights too low</source>
        <extracomment>17005</extracomment>
        <translation>Action annulée
Droits d&apos;accès trop faibles</translation>
    </message>
    <message>
        <source>Action canceled
Dll transfert error</source>
        <extracomment>17006</extracomment>
        <translation>Action annulée
Erreur de transfert de la Dll</translation>
    </message>
    <message>
        <source>Final transmission error</source>
        <extracomment>17012</extracomment>
        <translation>Erreur de transmission finale</translation>
    </message>
    <message>
        <source>Action aborted</source>
        <extracomment>17013</extracomment>
        <translation>Action abandonnée</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Ok</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
