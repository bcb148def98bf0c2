<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the whole-file helpers -->
<context>
    <name>Corvane</name>
    <message>
        <source>%1 was not found.</source>
        <extracomment>21100</extracomment>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: access denied.</source>
        <extracomment>21101</extracomment>
        <translation>%1 ne peut pas être ouvert : accès refusé.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <extracomment>21102</extracomment>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1 is too large to be read.</source>
        <extracomment>21103</extracomment>
        <translation>%1 est trop volumineux pour être lu.</translation>
    </message>
    <message>
        <source>An error occurred while reading %1.</source>
        <extracomment>21104</extracomment>
        <translation>Une erreur s&apos;est produite à la lecture de %1.</translation>
    </message>
    <message>
        <source>An error occurred while writing %1.</source>
        <extracomment>21105</extracomment>
        <translation>Une erreur s&apos;est produite à l&apos;écriture de %1.</translation>
    </message>
    <message>
        <source>There is not enough space on the disk to write %1.</source>
        <extracomment>21106</extracomment>
        <translation>Il n&apos;y a pas assez de place sur le disque pour écrire %1.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <extracomment>21107</extracomment>
        <translation>%1 est en lecture seule.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <extracomment>21108</extracomment>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>International</source>
        <extracomment>14820</extracomment>
        <translation>International</translation>
    </message>
    <message>
        <source>Deutch</source>
        <extracomment>14821</extracomment>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>14822</extracomment>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <extracomment>14823</extracomment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <extracomment>14824</extracomment>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <extracomment>14825</extracomment>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Language %1</source>
        <extracomment>20658</extracomment>
        <translation>Langue %1</translation>
    </message>
</context>
</TS>
