<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of CorvRda, the recording library -->
<context>
    <name>CorvRda</name>
    <message>
        <source>This function can not be executed
An other action is running on disk data recording on this machine</source>
        <extracomment>17010</extracomment>
        <translation>Cette fonction ne peut pas être exécutée
Un autre enregistrement de données sur disque est en cours sur cette machine</translation>
    </message>
    <message>
        <source>Machine connection switched off
Disk data recording aborted</source>
        <extracomment>17011</extracomment>
        <translation>Connexion machine coupée
Enregistrement des données sur disque abandonné</translation>
    </message>
    <message>
        <source>No Tuneware is opened for this machine, You first have to open a Tuneware</source>
        <extracomment>17015</extracomment>
        <translation>Aucun Tuneware n&apos;est ouvert pour cette machine, vous devez d&apos;abord ouvrir un Tuneware</translation>
    </message>
    <message>
        <source>No data able to be recorded in this Tuneware</source>
        <extracomment>17016</extracomment>
        <translation>Aucune donnée enregistrable dans ce Tuneware</translation>
    </message>
    <message>
        <source>Data recording file version unknown
Conversion aborted</source>
        <extracomment>17017</extracomment>
        <translation>Version du fichier d&apos;enregistrement inconnue
Conversion abandonnée</translation>
    </message>
    <message>
        <source>Data recording file error
Conversion aborted</source>
        <extracomment>17018</extracomment>
        <translation>Erreur dans le fichier d&apos;enregistrement
Conversion abandonnée</translation>
    </message>
    <message>
        <source>The Tuneware used to convert datas does not match with the datas recorded</source>
        <extracomment>17019</extracomment>
        <translation>Le Tuneware utilisé pour la conversion ne correspond pas aux données enregistrées</translation>
    </message>
    <message>
        <source>No File to convert</source>
        <extracomment>17020</extracomment>
        <translation>Aucun fichier à convertir</translation>
    </message>
    <message>
        <source>Disk file data recording convertion</source>
        <extracomment>18000</extracomment>
        <translation>Conversion d&apos;un fichier d&apos;enregistrement de données</translation>
    </message>
    <message>
        <source>Select the datas to record</source>
        <extracomment>18001</extracomment>
        <translation>Choisissez les données à enregistrer</translation>
    </message>
    <message>
        <source>Select the recording frequency</source>
        <extracomment>18002</extracomment>
        <translation>Choisissez la fréquence d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Select data recording type</source>
        <extracomment>18004</extracomment>
        <translation>Choisissez le type d&apos;enregistrement des données</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>18008</extracomment>
        <translation>Etat</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>18009</extracomment>
        <translation>Donnée</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>18010</extracomment>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Recording start</source>
        <extracomment>18014</extracomment>
        <translation>Début d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Data recording</source>
        <extracomment>18015</extracomment>
        <translation>Enregistrement de données</translation>
    </message>
    <message>
        <source>Stop data recording</source>
        <extracomment>18016</extracomment>
        <translation>Arrêter l&apos;enregistrement des données</translation>
    </message>
    <message>
        <source>USER APPLICATIVE</source>
        <extracomment>18017</extracomment>
        <translation>APPLICATIF UTILISATEUR</translation>
    </message>
    <message>
        <source>DOMAINE</source>
        <extracomment>18018</extracomment>
        <translation>DOMAINE</translation>
    </message>
    <message>
        <source>POSSESSOR</source>
        <extracomment>18019</extracomment>
        <translation>POSSESSEUR</translation>
    </message>
    <message>
        <source>Recording time (secondes)</source>
        <extracomment>18020</extracomment>
        <translation>Durée d&apos;enregistrement (secondes)</translation>
    </message>
    <message>
        <source>Data conversion file name</source>
        <extracomment>18021</extracomment>
        <translation>Nom du fichier de conversion des données</translation>
    </message>
    <message>
        <source>Data file name</source>
        <extracomment>18022</extracomment>
        <translation>Nom du fichier de données</translation>
    </message>
    <message>
        <source>Data recording memorized in file</source>
        <extracomment>18023</extracomment>
        <translation>Enregistrement de données mémorisé dans le fichier</translation>
    </message>
    <message>
        <source>From :</source>
        <extracomment>18024</extracomment>
        <translation>De :</translation>
    </message>
    <message>
        <source>To :</source>
        <extracomment>18025</extracomment>
        <translation>A :</translation>
    </message>
    <message>
        <source>Recording Frequency (Hz)</source>
        <extracomment>18026</extracomment>
        <translation>Fréquence d&apos;enregistrement (Hz)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>18027</extracomment>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>%1
The file could not be written.</source>
        <extracomment>18028</extracomment>
        <translation>%1
Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>%1
The file could not be opened.</source>
        <extracomment>18029</extracomment>
        <translation>%1
Le fichier n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Multiple files data conversion</source>
        <extracomment>18030</extracomment>
        <translation>Conversion de données de plusieurs fichiers</translation>
    </message>
    <message>
        <source>Choose binary files source folder</source>
        <extracomment>18031</extracomment>
        <translation>Choisissez le dossier source des fichiers binaires</translation>
    </message>
    <message>
        <source>Choose converted files destination folder</source>
        <extracomment>18032</extracomment>
        <translation>Choisissez le dossier de destination des fichiers convertis</translation>
    </message>
    <message>
        <source>Multiple conversion function ended before conversion of this file</source>
        <extracomment>19000</extracomment>
        <translation>La conversion multiple s&apos;est terminée avant la conversion de ce fichier</translation>
    </message>
    <message>
        <source>Impossible to open the source binary file</source>
        <extracomment>19001</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier binaire source</translation>
    </message>
    <message>
        <source>Impossible to create the destination ASCII file</source>
        <extracomment>19002</extracomment>
        <translation>Impossible de créer le fichier ASCII de destination</translation>
    </message>
    <message>
        <source>Impossible to write to the destination ASCII file</source>
        <extracomment>19003</extracomment>
        <translation>Impossible d&apos;écrire dans le fichier ASCII de destination</translation>
    </message>
    <message>
        <source>Impossible to close and record the destination ASCII file</source>
        <extracomment>19004</extracomment>
        <translation>Impossible de fermer et d&apos;enregistrer le fichier ASCII de destination</translation>
    </message>
    <message>
        <source>The version of source binary file datas is not known, contact Halver</source>
        <extracomment>19005</extracomment>
        <translation>La version des données du fichier binaire source est inconnue, contactez Halver</translation>
    </message>
    <message>
        <source>The content of the source binary file is corrupted</source>
        <extracomment>19006</extracomment>
        <translation>Le contenu du fichier binaire source est corrompu</translation>
    </message>
    <message>
        <source>The tuneware opened does not match with this binary file</source>
        <extracomment>19007</extracomment>
        <translation>Le Tuneware ouvert ne correspond pas à ce fichier binaire</translation>
    </message>
    <message>
        <source>The conversion of this binary file has been externally aborted</source>
        <extracomment>19008</extracomment>
        <translation>La conversion de ce fichier binaire a été interrompue de l&apos;extérieur</translation>
    </message>
    <message>
        <source>Click on the data to select or deselect</source>
        <extracomment>SelectHint</extracomment>
        <translation>Cliquez sur une donnée pour la sélectionner ou la désélectionner</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>SelectAll</extracomment>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <extracomment>DeselectAll</extracomment>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Recoding frequency selection</source>
        <extracomment>FrequencyGroup</extracomment>
        <translation>Choix de la fréquence d&apos;enregistrement</translation>
    </message>
    <message>
        <source>100 Hz (100 samples / second)</source>
        <extracomment>FrequencyFirst</extracomment>
        <translation>100 Hz (100 échantillons / seconde)</translation>
    </message>
    <message>
        <source>50 Hz (50 samples / second)</source>
        <extracomment>FrequencyFirst + 1</extracomment>
        <translation>50 Hz (50 échantillons / seconde)</translation>
    </message>
    <message>
        <source>20 Hz (20 samples / seconde)</source>
        <extracomment>FrequencyFirst + 2</extracomment>
        <translation>20 Hz (20 échantillons / seconde)</translation>
    </message>
    <message>
        <source>10 Hz (10 samples / second)</source>
        <extracomment>FrequencyFirst + 3</extracomment>
        <translation>10 Hz (10 échantillons / seconde)</translation>
    </message>
    <message>
        <source>5 Hz (5 samples / second)</source>
        <extracomment>FrequencyFirst + 4</extracomment>
        <translation>5 Hz (5 échantillons / seconde)</translation>
    </message>
    <message>
        <source>2 Hz (2 samples / second)</source>
        <extracomment>FrequencyFirst + 5</extracomment>
        <translation>2 Hz (2 échantillons / seconde)</translation>
    </message>
    <message>
        <source>1 Hz (1 sample / second)</source>
        <extracomment>FrequencyFirst + 6</extracomment>
        <translation>1 Hz (1 échantillon / seconde)</translation>
    </message>
    <message>
        <source>0.5 Hz (1 sample / 2 seconds)</source>
        <extracomment>FrequencyFirst + 7</extracomment>
        <translation>0.5 Hz (1 échantillon / 2 secondes)</translation>
    </message>
    <message>
        <source>0.2 Hz (1 sample / 5 seconds)</source>
        <extracomment>FrequencyFirst + 8</extracomment>
        <translation>0.2 Hz (1 échantillon / 5 secondes)</translation>
    </message>
    <message>
        <source>0.1 Hz (1 sample / 10 seconds)</source>
        <extracomment>FrequencyFirst + 9</extracomment>
        <translation>0.1 Hz (1 échantillon / 10 secondes)</translation>
    </message>
    <message>
        <source>Recording duration for a file (in seconds)</source>
        <extracomment>SectionGroup</extracomment>
        <translation>Durée d&apos;enregistrement d&apos;un fichier (en secondes)</translation>
    </message>
    <message>
        <source>Recording frequency (Hz)</source>
        <extracomment>FrequencyLabel</extracomment>
        <translation>Fréquence d&apos;enregistrement (Hz)</translation>
    </message>
    <message>
        <source>Recording duration (seconds)</source>
        <extracomment>DurationLabel</extracomment>
        <translation>Durée d&apos;enregistrement (secondes)</translation>
    </message>
    <message>
        <source>Recording file</source>
        <extracomment>FileLabel</extracomment>
        <translation>Fichier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>StopButton</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>File name</source>
        <extracomment>FileNameLabel</extracomment>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Files conversion</source>
        <extracomment>FilesGroup</extracomment>
        <translation>Conversion des fichiers</translation>
    </message>
    <message>
        <source>Present file conversion</source>
        <extracomment>PresentFileGroup</extracomment>
        <translation>Conversion du fichier en cours</translation>
    </message>
    <message>
        <source>All the binary files files have been converted successfully</source>
        <extracomment>19009</extracomment>
        <translation>Tous les fichiers binaires ont été convertis avec succès</translation>
    </message>
</context>
</TS>
