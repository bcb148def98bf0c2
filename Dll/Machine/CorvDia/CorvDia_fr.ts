<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of CorvDia, the diagnostics library -->
<context>
    <name>CorvDia</name>
    <message>
        <source>This function can not be executed
An other action is running on this machine data diagnostic</source>
        <extracomment>17010</extracomment>
        <translation>Cette fonction ne peut pas être exécutée
Une autre action est en cours sur le diagnostic des données de cette machine</translation>
    </message>
    <message>
        <source>Machine connection switched off
data machine diagnostic aborted</source>
        <extracomment>17011</extracomment>
        <translation>Connexion machine coupée
Diagnostic des données machine abandonné</translation>
    </message>
    <message>
        <source>No diagnostic to do</source>
        <extracomment>17014</extracomment>
        <translation>Aucun diagnostic à faire</translation>
    </message>
    <message>
        <source>No Tuneware is opened for this machine, You first have to open a Tuneware</source>
        <extracomment>17015</extracomment>
        <translation>Aucun Tuneware n&apos;est ouvert pour cette machine, vous devez d&apos;abord ouvrir un Tuneware</translation>
    </message>
    <message>
        <source>Application diagnostic</source>
        <extracomment>17100</extracomment>
        <translation>Diagnostic de l&apos;application</translation>
    </message>
    <message>
        <source>Some functions have memorized errors</source>
        <extracomment>17101</extracomment>
        <translation>Certaines fonctions ont des erreurs mémorisées</translation>
    </message>
    <message>
        <source>No function has memorized an error</source>
        <extracomment>17102</extracomment>
        <translation>Aucune fonction n&apos;a mémorisé d&apos;erreur</translation>
    </message>
    <message>
        <source>Some functions are at the moment invalid</source>
        <extracomment>17103</extracomment>
        <translation>Certaines fonctions sont actuellement invalides</translation>
    </message>
    <message>
        <source>All functions are valid</source>
        <extracomment>17104</extracomment>
        <translation>Toutes les fonctions sont valides</translation>
    </message>
    <message>
        <source>Datas machine diag loading</source>
        <extracomment>18000</extracomment>
        <translation>Chargement du diagnostic des données machine</translation>
    </message>
    <message>
        <source>Diagnostic summary</source>
        <extracomment>SummaryGroup</extracomment>
        <translation>Synthèse du diagnostic</translation>
    </message>
    <message>
        <source>Reset Diag</source>
        <extracomment>ResetButton</extracomment>
        <translation>Effacer diag</translation>
    </message>
    <message>
        <source>Reload Diag</source>
        <extracomment>ReloadButton</extracomment>
        <translation>Relire diag</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>ExitButton</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
