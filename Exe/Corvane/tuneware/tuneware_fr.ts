<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the TuneWare packages -->
<context>
    <name>Corvane</name>
    <message>
        <source>Impossible to open the Tuneware %1</source>
        <extracomment>16700</extracomment>
        <translation>Impossible d&apos;ouvrir le Tuneware %1</translation>
    </message>
    <message>
        <source>This file is not a Tuneware, or it was made with another key</source>
        <extracomment>16701</extracomment>
        <translation>Ce fichier n&apos;est pas un Tuneware, ou il a été fait avec une autre clé</translation>
    </message>
    <message>
        <source>The Tuneware file is truncated</source>
        <extracomment>16702</extracomment>
        <translation>Le fichier Tuneware est tronqué</translation>
    </message>
    <message>
        <source>The Tuneware file is damaged</source>
        <extracomment>16703</extracomment>
        <translation>Le fichier Tuneware est endommagé</translation>
    </message>
    <message>
        <source>The Tuneware file version is unknown</source>
        <extracomment>16704</extracomment>
        <translation>La version du fichier Tuneware est inconnue</translation>
    </message>
    <message>
        <source>The software or data images of this Tuneware do not fit its register</source>
        <extracomment>16705</extracomment>
        <translation>Les images de logiciel ou de données de ce Tuneware ne correspondent pas à son registre</translation>
    </message>
    <message>
        <source>The Tuneware %1 has been modified:</source>
        <extracomment>16706</extracomment>
        <translation>Le Tuneware %1 a été modifié :</translation>
    </message>
    <message>
        <source>- its register (texts, access levels or dashboard)</source>
        <extracomment>16707</extracomment>
        <translation>- son registre (textes, niveaux d&apos;accès ou tableau de bord)</translation>
    </message>
    <message>
        <source>- its domain or possessor</source>
        <extracomment>16708</extracomment>
        <translation>- son domaine ou son possesseur</translation>
    </message>
    <message>
        <source>- its system software</source>
        <extracomment>16709</extracomment>
        <translation>- son logiciel système</translation>
    </message>
    <message>
        <source>- its application software</source>
        <extracomment>16710</extracomment>
        <translation>- son logiciel d&apos;application</translation>
    </message>
    <message>
        <source>- its data</source>
        <extracomment>16711</extracomment>
        <translation>- ses données</translation>
    </message>
    <message>
        <source>Save the Tuneware</source>
        <extracomment>16712</extracomment>
        <translation>Enregistrer le Tuneware</translation>
    </message>
    <message>
        <source>The Tuneware could not be saved in %1
The file was left as it was</source>
        <extracomment>16713</extracomment>
        <translation>Le Tuneware n&apos;a pas pu être enregistré dans %1
Le fichier est resté tel quel</translation>
    </message>
    <message>
        <source>Tuneware (*.CrvTwr)</source>
        <extracomment>16714</extracomment>
        <translation>Tuneware (*.CrvTwr)</translation>
    </message>
    <message>
        <source>Open a Tuneware</source>
        <extracomment>16715</extracomment>
        <translation>Ouvrir un Tuneware</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>16716</extracomment>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The program has no valid cipher key: Tunewares can be neither read nor written</source>
        <extracomment>16717</extracomment>
        <translation>Le programme n&apos;a pas de clé de chiffrement valide : les Tunewares ne peuvent être ni lus ni écrits</translation>
    </message>
    <message>
        <source>Do you want to save it?</source>
        <extracomment>16718</extracomment>
        <translation>Voulez-vous l&apos;enregistrer ?</translation>
    </message>
</context>
</TS>
