<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the machine's context menus and their dialogs -->
<context>
    <name>Corvane</name>
    <message>
        <source>Define Tuneware characteristics</source>
        <extracomment>19029</extracomment>
        <translation>Définir les caractéristiques du Tuneware</translation>
    </message>
    <message>
        <source>Tuneware Domain</source>
        <extracomment>16750</extracomment>
        <translation>Domaine du Tuneware</translation>
    </message>
    <message>
        <source>Tuneware possessor</source>
        <extracomment>16751</extracomment>
        <translation>Propriétaire du Tuneware</translation>
    </message>
    <message>
        <source>Langages importation selection</source>
        <extracomment>16752</extracomment>
        <translation>Sélection des langues à importer</translation>
    </message>
    <message>
        <source>Langages importation help</source>
        <extracomment>16753</extracomment>
        <translation>Aide sur l&apos;importation des langues</translation>
    </message>
    <message>
        <source>Langages importation mode selection</source>
        <extracomment>16754</extracomment>
        <translation>Choix du mode d&apos;importation des langues</translation>
    </message>
    <message>
        <source>Replace not existing langages with English US texts</source>
        <extracomment>16755</extracomment>
        <translation>Remplacer les langues absentes par les textes Anglais US</translation>
    </message>
    <message>
        <source>Replace not existing langages with current langage texts</source>
        <extracomment>16756</extracomment>
        <translation>Remplacer les langues absentes par les textes de la langue courante</translation>
    </message>
    <message>
        <source>Import all texts with langage respect</source>
        <extracomment>16757</extracomment>
        <translation>Importer tous les textes en respectant les langues</translation>
    </message>
    <message>
        <source>Do not import texts</source>
        <extracomment>16758</extracomment>
        <translation>Ne pas importer les textes</translation>
    </message>
    <message>
        <source>Data filtering</source>
        <extracomment>16761</extracomment>
        <translation>Filtrage de la donnée</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>16762</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>16763</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>Filtering level</source>
        <extracomment>16764</extracomment>
        <translation>Niveau de filtrage</translation>
    </message>
    <message>
        <source>The data filtering allows to stabilize the display of a data on witch the value changes to much quicly to be easily seen.
Nevertheless, the filtering affects only data display.
So for exemple, it is the non filtered value that is recorded in the &apos;DISK DATA RECORDING&apos; function.</source>
        <extracomment>20100</extracomment>
        <translation>Le filtrage permet de stabiliser l&apos;affichage d&apos;une donnée dont la valeur change trop vite pour être lue facilement.
Le filtrage n&apos;agit toutefois que sur l&apos;affichage de la donnée.
Ainsi, par exemple, c&apos;est la valeur non filtrée qui est enregistrée par la fonction &apos;ENREGISTREMENT DES DONNEES SUR DISQUE&apos;.</translation>
    </message>
    <message>
        <source>Data texts edition</source>
        <extracomment>16765</extracomment>
        <translation>Edition des textes de la donnée</translation>
    </message>
    <message>
        <source>Spread</source>
        <extracomment>16767</extracomment>
        <translation>Propager</translation>
    </message>
    <message>
        <source>Data title text</source>
        <extracomment>16768</extracomment>
        <translation>Texte du titre de la donnée</translation>
    </message>
    <message>
        <source>Data help text</source>
        <extracomment>16769</extracomment>
        <translation>Texte d&apos;aide de la donnée</translation>
    </message>
    <message>
        <source>Spread this title to other langages</source>
        <extracomment>16770</extracomment>
        <translation>Propager ce titre aux autres langues</translation>
    </message>
    <message>
        <source>Spread this help to other langages</source>
        <extracomment>16771</extracomment>
        <translation>Propager cette aide aux autres langues</translation>
    </message>
    <message>
        <source>The tunewares are multi langages.
You only see on the screen the langage set by the operating system of your computer.

When you import or update a tuneware with another, Corvane tries to import the different langages texts of the source tuneware corresponding to the destination tuneware langages.
If all the desired langages are not found in the source tuneware, Corvane allows you to select the langages replacement method for the destination tuneware.
This is specially important if your tuneware can be used by an other langage user.

ENGLISH US:
The English US texts are always present in the tunewares and should be used in general for missing langages replacement.</source>
        <extracomment>20400</extracomment>
        <translation>Les tunewares sont multilingues.
Vous ne voyez à l&apos;écran que la langue choisie par le système d&apos;exploitation de votre ordinateur.

Quand vous importez ou mettez à jour un tuneware à partir d&apos;un autre, Corvane essaie d&apos;importer les textes du tuneware source dans les langues du tuneware destination.
Si toutes les langues voulues ne se trouvent pas dans le tuneware source, Corvane vous laisse choisir la méthode de remplacement des langues du tuneware destination.
C&apos;est particulièrement important si votre tuneware peut servir à un utilisateur d&apos;une autre langue.

ANGLAIS US :
Les textes Anglais US sont toujours présents dans les tunewares et doivent en général servir à remplacer les langues manquantes.</translation>
    </message>
    <message>
        <source>Open Tuneware</source>
        <extracomment>16938</extracomment>
        <translation>Ouvrir un Tuneware</translation>
    </message>
    <message>
        <source>Close Tuneware</source>
        <extracomment>16939</extracomment>
        <translation>Fermer le Tuneware</translation>
    </message>
    <message>
        <source>Create Tuneware</source>
        <extracomment>16940</extracomment>
        <translation>Créer un Tuneware</translation>
    </message>
    <message>
        <source>Open and modifiy Tuneware acces</source>
        <extracomment>16941</extracomment>
        <translation>Ouvrir et modifier l&apos;accès d&apos;un Tuneware</translation>
    </message>
    <message>
        <source>Modify accès multiple tunewares</source>
        <extracomment>16942</extracomment>
        <translation>Modifier l&apos;accès de plusieurs tunewares</translation>
    </message>
    <message>
        <source>Open and modifiy Tuneware applicative</source>
        <extracomment>16943</extracomment>
        <translation>Ouvrir et modifier l&apos;applicatif d&apos;un Tuneware</translation>
    </message>
    <message>
        <source>Save Tuneware</source>
        <extracomment>16944</extracomment>
        <translation>Enregistrer le Tuneware</translation>
    </message>
    <message>
        <source>Import values only of tuning data from a specific Tuneware</source>
        <extracomment>16945</extracomment>
        <translation>Importer seulement les valeurs des données de réglage d&apos;un Tuneware</translation>
    </message>
    <message>
        <source>Complete update from another Tuneware</source>
        <extracomment>16946</extracomment>
        <translation>Mise à jour complète à partir d&apos;un autre Tuneware</translation>
    </message>
    <message>
        <source>Tunewares structure security update</source>
        <extracomment>16947</extracomment>
        <translation>Mise à jour de sécurité de la structure des Tunewares</translation>
    </message>
    <message>
        <source>Import texts of all data from a specific Tuneware</source>
        <extracomment>16952</extracomment>
        <translation>Importer les textes de toutes les données d&apos;un Tuneware</translation>
    </message>
    <message>
        <source>Import values and texts of tuning data from a specific Tuneware</source>
        <extracomment>16953</extracomment>
        <translation>Importer les valeurs et les textes des données de réglage d&apos;un Tuneware</translation>
    </message>
    <message>
        <source>Display opened Tuneware characteristics</source>
        <extracomment>16982</extracomment>
        <translation>Afficher les caractéristiques du Tuneware ouvert</translation>
    </message>
    <message>
        <source>Display disk Tuneware characteristics</source>
        <extracomment>16983</extracomment>
        <translation>Afficher les caractéristiques d&apos;un Tuneware sur disque</translation>
    </message>
    <message>
        <source>Display Tuneware characteristics</source>
        <extracomment>16984</extracomment>
        <translation>Afficher les caractéristiques du Tuneware</translation>
    </message>
    <message>
        <source>Import datas in Tuneware</source>
        <extracomment>16985</extracomment>
        <translation>Importer des données dans le Tuneware</translation>
    </message>
    <message>
        <source>Acces to Tunewares</source>
        <extracomment>16987</extracomment>
        <translation>Accès aux Tunewares</translation>
    </message>
    <message>
        <source>Data verification</source>
        <extracomment>17004</extracomment>
        <translation>Vérification des données</translation>
    </message>
    <message>
        <source>Data state display</source>
        <extracomment>17005</extracomment>
        <translation>Affichage de l&apos;état des données</translation>
    </message>
    <message>
        <source>Extract Tuneware Items</source>
        <extracomment>17010</extracomment>
        <translation>Extraire les éléments du Tuneware</translation>
    </message>
    <message>
        <source>Save opened Tuneware Register</source>
        <extracomment>17011</extracomment>
        <translation>Enregistrer le registre du Tuneware ouvert</translation>
    </message>
    <message>
        <source>Save disk Tuneware Register</source>
        <extracomment>17012</extracomment>
        <translation>Enregistrer le registre d&apos;un Tuneware sur disque</translation>
    </message>
    <message>
        <source>Save opened Tuneware Data application</source>
        <extracomment>17013</extracomment>
        <translation>Enregistrer les données d&apos;application du Tuneware ouvert</translation>
    </message>
    <message>
        <source>Save disk Tuneware Data application</source>
        <extracomment>17014</extracomment>
        <translation>Enregistrer les données d&apos;application d&apos;un Tuneware sur disque</translation>
    </message>
    <message>
        <source>Close page</source>
        <extracomment>16965</extracomment>
        <translation>Fermer la page</translation>
    </message>
    <message>
        <source>Allow datas filtering</source>
        <extracomment>16954</extracomment>
        <translation>Autoriser le filtrage des données</translation>
    </message>
    <message>
        <source>Stop datas filtering</source>
        <extracomment>16955</extracomment>
        <translation>Arrêter le filtrage des données</translation>
    </message>
    <message>
        <source>Tune the filter on this data</source>
        <extracomment>16956</extracomment>
        <translation>Régler le filtre de cette donnée</translation>
    </message>
    <message>
        <source>Copy data</source>
        <extracomment>16966</extracomment>
        <translation>Copier la donnée</translation>
    </message>
    <message>
        <source>Paste data</source>
        <extracomment>16967</extracomment>
        <translation>Coller la donnée</translation>
    </message>
    <message>
        <source>Only value</source>
        <extracomment>16968</extracomment>
        <translation>Valeur seule</translation>
    </message>
    <message>
        <source>Value and comment</source>
        <extracomment>16969</extracomment>
        <translation>Valeur et commentaire</translation>
    </message>
    <message>
        <source>Edit data texts</source>
        <extracomment>16975</extracomment>
        <translation>Editer les textes de la donnée</translation>
    </message>
    <message>
        <source>Map specific editing</source>
        <extracomment>16988</extracomment>
        <translation>Edition spécifique de la cartographie</translation>
    </message>
    <message>
        <source>3D Map display</source>
        <extracomment>17006</extracomment>
        <translation>Affichage 3D de la cartographie</translation>
    </message>
    <message>
        <source>Transmission report</source>
        <extracomment>17000</extracomment>
        <translation>Bilan de transmission</translation>
    </message>
    <message>
        <source>Display Variables transmission rate</source>
        <extracomment>17001</extracomment>
        <translation>Afficher le débit de transmission des variables</translation>
    </message>
    <message>
        <source>Transmission ID</source>
        <extracomment>16976</extracomment>
        <translation>Identifiant de transmission</translation>
    </message>
    <message>
        <source>Set machine transmission ID</source>
        <extracomment>16977</extracomment>
        <translation>Définir l&apos;identifiant de transmission de la machine</translation>
    </message>
    <message>
        <source>Machine transmission ID display</source>
        <extracomment>16978</extracomment>
        <translation>Affichage de l&apos;identifiant de transmission de la machine</translation>
    </message>
    <message>
        <source>Transmission ID :</source>
        <extracomment>19023</extracomment>
        <translation>Identifiant de transmission :</translation>
    </message>
    <message>
        <source>Transmission ID modification already in progress on this machine</source>
        <extracomment>18028</extracomment>
        <translation>Modification de l&apos;identifiant de transmission déjà en cours sur cette machine</translation>
    </message>
    <message>
        <source>This transmission ID is already used by an other connected machine</source>
        <extracomment>18029</extracomment>
        <translation>Cet identifiant de transmission est déjà utilisé par une autre machine connectée</translation>
    </message>
    <message>
        <source>Impossible to copy a non initialized data</source>
        <extracomment>18026</extracomment>
        <translation>Impossible de copier une donnée non initialisée</translation>
    </message>
    <message>
        <source>Impossible to paste the value on this data
The data types do not match</source>
        <extracomment>18027</extracomment>
        <translation>Impossible de coller la valeur sur cette donnée
Les types de données ne correspondent pas</translation>
    </message>
    <message>
        <source>Impossible to open a Tuneware, no application is present in the machine</source>
        <extracomment>16409</extracomment>
        <translation>Impossible d&apos;ouvrir un Tuneware, aucune application n&apos;est présente dans la machine</translation>
    </message>
    <message>
        <source>No menu allowed
Waiting for connection datas</source>
        <extracomment>18011</extracomment>
        <translation>Aucun menu autorisé
Attente des données de connexion</translation>
    </message>
    <message>
        <source>A Tuneware is already opened on this machine
You have to close it first</source>
        <extracomment>18021</extracomment>
        <translation>Un Tuneware est déjà ouvert sur cette machine
Vous devez d&apos;abord le fermer</translation>
    </message>
    <message>
        <source>No Tuneware is opened on this machine</source>
        <extracomment>18022</extracomment>
        <translation>Aucun Tuneware n&apos;est ouvert sur cette machine</translation>
    </message>
    <message>
        <source>Modif cursor follows engine for all maps</source>
        <extracomment>16991</extracomment>
        <translation>Curseur de modification suit le moteur pour toutes les cartographies</translation>
    </message>
    <message>
        <source>Modif cursor freed from engine for all maps</source>
        <extracomment>16992</extracomment>
        <translation>Curseur de modification libéré du moteur pour toutes les cartographies</translation>
    </message>
    <message>
        <source>Select functions</source>
        <extracomment>16986</extracomment>
        <translation>Sélection des fonctions</translation>
    </message>
    <message>
        <source>Select all functions</source>
        <extracomment>16973</extracomment>
        <translation>Sélectionner toutes les fonctions</translation>
    </message>
    <message>
        <source>Deselect all functions</source>
        <extracomment>16974</extracomment>
        <translation>Désélectionner toutes les fonctions</translation>
    </message>
    <message>
        <source>Select all subfunctions</source>
        <extracomment>16971</extracomment>
        <translation>Sélectionner toutes les sous-fonctions</translation>
    </message>
    <message>
        <source>Deselect all subfunctions</source>
        <extracomment>16972</extracomment>
        <translation>Désélectionner toutes les sous-fonctions</translation>
    </message>
    <message>
        <source>Expand information groups</source>
        <extracomment>16930</extracomment>
        <translation>Développer les groupes d&apos;informations</translation>
    </message>
    <message>
        <source>All the units</source>
        <extracomment>16931</extracomment>
        <translation>Tous les groupes</translation>
    </message>
    <message>
        <source>This unit</source>
        <extracomment>16932</extracomment>
        <translation>Ce groupe</translation>
    </message>
    <message>
        <source>Expand this unit</source>
        <extracomment>16933</extracomment>
        <translation>Développer ce groupe</translation>
    </message>
    <message>
        <source>Reduce information groups</source>
        <extracomment>16934</extracomment>
        <translation>Réduire les groupes d&apos;informations</translation>
    </message>
    <message>
        <source>Reduce this unit</source>
        <extracomment>16937</extracomment>
        <translation>Réduire ce groupe</translation>
    </message>
    <message>
        <source>Read data file</source>
        <extracomment>16957</extracomment>
        <translation>Lire un fichier de donnée</translation>
    </message>
    <message>
        <source>Without comment insertion</source>
        <extracomment>16958</extracomment>
        <translation>Sans insertion du commentaire</translation>
    </message>
    <message>
        <source>With comment insertion</source>
        <extracomment>16959</extracomment>
        <translation>Avec insertion du commentaire</translation>
    </message>
    <message>
        <source>In Csv format</source>
        <extracomment>16960</extracomment>
        <translation>Au format Csv</translation>
    </message>
    <message>
        <source>Save data file</source>
        <extracomment>16961</extracomment>
        <translation>Enregistrer un fichier de donnée</translation>
    </message>
    <message>
        <source>Special</source>
        <extracomment>16970</extracomment>
        <translation>Spécial</translation>
    </message>
    <message>
        <source>Paste value to data</source>
        <extracomment>16775</extracomment>
        <translation>Coller la valeur sur la donnée</translation>
    </message>
    <message>
        <source>Paste name to data</source>
        <extracomment>16776</extracomment>
        <translation>Coller le nom sur la donnée</translation>
    </message>
    <message>
        <source>Paste comment to data</source>
        <extracomment>16777</extracomment>
        <translation>Coller le commentaire sur la donnée</translation>
    </message>
    <message>
        <source>Name pasting</source>
        <extracomment>16778</extracomment>
        <translation>Collage du nom</translation>
    </message>
    <message>
        <source>Comment pasting</source>
        <extracomment>16779</extracomment>
        <translation>Collage du commentaire</translation>
    </message>
    <message>
        <source>Name to paste</source>
        <extracomment>16780</extracomment>
        <translation>Nom à coller</translation>
    </message>
    <message>
        <source>Comment to paste</source>
        <extracomment>16781</extracomment>
        <translation>Commentaire à coller</translation>
    </message>
    <message>
        <source>Actual data name</source>
        <extracomment>16782</extracomment>
        <translation>Nom actuel de la donnée</translation>
    </message>
    <message>
        <source>Actual data comment</source>
        <extracomment>16783</extracomment>
        <translation>Commentaire actuel de la donnée</translation>
    </message>
    <message>
        <source>Data title loc</source>
        <extracomment>16784</extracomment>
        <translation>Langue du titre</translation>
    </message>
    <message>
        <source>Data help loc</source>
        <extracomment>16785</extracomment>
        <translation>Langue de l&apos;aide</translation>
    </message>
    <message>
        <source>Tuneware name</source>
        <extracomment>16786</extracomment>
        <translation>Nom du Tuneware</translation>
    </message>
</context>
</TS>
