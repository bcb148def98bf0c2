<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the update check -->
<context>
    <name>Corvane</name>
    <message>
        <source>CORVANE UPDATES FOUND</source>
        <extracomment>14800</extracomment>
        <translation>MISES A JOUR DE CORVANE TROUVEES</translation>
    </message>
    <message>
        <source>WARNING : Only the downloads will be done here. The Updates installations have to be done apart AFTER HAVING CLOSED Corvane.</source>
        <extracomment>14801</extracomment>
        <translation>ATTENTION : seuls les téléchargements sont faits ici. Les installations des mises à jour doivent être faites à part APRES AVOIR FERME Corvane.</translation>
    </message>
    <message>
        <source>Update comment</source>
        <extracomment>14802</extracomment>
        <translation>Commentaire de la mise à jour</translation>
    </message>
    <message>
        <source>Select updates documentations language</source>
        <extracomment>14803</extracomment>
        <translation>Choisissez la langue de la documentation des mises à jour</translation>
    </message>
    <message>
        <source>Download this Update from Halver web site</source>
        <extracomment>14804</extracomment>
        <translation>Télécharger cette mise à jour depuis le site web Halver</translation>
    </message>
    <message>
        <source>Exit to Install</source>
        <extracomment>14805</extracomment>
        <translation>Quitter pour installer</translation>
    </message>
    <message>
        <source>Exit to Corvane</source>
        <extracomment>14806</extracomment>
        <translation>Retour à Corvane</translation>
    </message>
    <message>
        <source>Corvane</source>
        <extracomment>14807</extracomment>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>No comment found for this Update</source>
        <extracomment>14808</extracomment>
        <translation>Aucun commentaire trouvé pour cette mise à jour</translation>
    </message>
    <message>
        <source>This is the name of the file that has to be downloaded for Update action.
If you press on &apos;Download&apos; button, this file will be downloaded from Halver Web site.</source>
        <extracomment>14809</extracomment>
        <translation>C&apos;est le nom du fichier à télécharger pour la mise à jour.
Si vous appuyez sur le bouton &apos;Télécharger&apos;, ce fichier sera téléchargé depuis le site web Halver.</translation>
    </message>
    <message>
        <source>Lauches the download of the file from Halver Web site.
The update installation has to be done later outside Corvane.</source>
        <extracomment>14810</extracomment>
        <translation>Lance le téléchargement du fichier depuis le site web Halver.
L&apos;installation de la mise à jour doit être faite ensuite, en dehors de Corvane.</translation>
    </message>
    <message>
        <source>Select the localization  (language) for the update file.
Note that the localization is for documentation included in the installation.
When only one localization is allowed, the selection is grayed.</source>
        <extracomment>14811</extracomment>
        <translation>Choisissez la localisation (langue) du fichier de mise à jour.
La localisation concerne la documentation incluse dans l&apos;installation.
Quand une seule localisation est possible, le choix est grisé.</translation>
    </message>
</context>
</TS>
