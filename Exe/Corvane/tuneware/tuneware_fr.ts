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
        <source>The program has no valid cipher key: Tunewares can be neither read nor written</source>
        <extracomment>16717</extracomment>
        <translation>Le programme n&apos;a pas de clé de chiffrement valide : les Tunewares ne peuvent être ni lus ni écrits</translation>
    </message>
    <message>
        <source>Do you want to save it?</source>
        <extracomment>16718</extracomment>
        <translation>Voulez-vous l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Register (*.Rgi)</source>
        <extracomment>16719</extracomment>
        <translation>Registre (*.Rgi)</translation>
    </message>
    <message>
        <source>System software (*.Boo)</source>
        <extracomment>16720</extracomment>
        <translation>Logiciel système (*.Boo)</translation>
    </message>
    <message>
        <source>Application software (*.Bin)</source>
        <extracomment>16721</extracomment>
        <translation>Logiciel d&apos;application (*.Bin)</translation>
    </message>
    <message>
        <source>Application data (*.Dau)</source>
        <extracomment>16722</extracomment>
        <translation>Données d&apos;application (*.Dau)</translation>
    </message>
    <message>
        <source>Choose the register of the new Tuneware</source>
        <extracomment>16723</extracomment>
        <translation>Choisissez le registre du nouveau Tuneware</translation>
    </message>
    <message>
        <source>Choose the system software of hardware %1</source>
        <extracomment>16724</extracomment>
        <translation>Choisissez le logiciel système du matériel %1</translation>
    </message>
    <message>
        <source>Choose the application software</source>
        <extracomment>16725</extracomment>
        <translation>Choisissez le logiciel d&apos;application</translation>
    </message>
    <message>
        <source>Choose the application data (cancel: the data take their initial values)</source>
        <extracomment>16726</extracomment>
        <translation>Choisissez les données d&apos;application (annuler : les données prennent leurs valeurs initiales)</translation>
    </message>
    <message>
        <source>%1 does not fit the register of the Tuneware</source>
        <extracomment>16727</extracomment>
        <translation>%1 ne correspond pas au registre du Tuneware</translation>
    </message>
    <message>
        <source>Export from the Tuneware</source>
        <extracomment>16728</extracomment>
        <translation>Exporter du Tuneware</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <extracomment>16729</extracomment>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Tuneware: %1
File: %2
Domain: %3
Possessor: %4
Firmware: 0x%5  Software: 0x%6  Group: 0x%7
Languages: %8
Hardware variants (HRD, SYS, LMD): %9
Images: register %10, system software %11, application software %12, data %13 bytes
Security word: 0x%14</source>
        <extracomment>16730</extracomment>
        <translation>Tuneware : %1
Fichier : %2
Domaine : %3
Propriétaire : %4
Firmware : 0x%5  Logiciel : 0x%6  Groupe : 0x%7
Langues : %8
Variantes de matériel (HRD, SYS, LMD) : %9
Images : registre %10, logiciel système %11, logiciel d&apos;application %12, données %13 octets
Mot de sécurité : 0x%14</translation>
    </message>
    <message>
        <source>Choose the Tunewares</source>
        <extracomment>16731</extracomment>
        <translation>Choisissez les Tunewares</translation>
    </message>
    <message>
        <source>Choose the folder of the changed Tunewares</source>
        <extracomment>16732</extracomment>
        <translation>Choisissez le dossier des Tunewares modifiés</translation>
    </message>
    <message>
        <source>No Tuneware was found in %1</source>
        <extracomment>16733</extracomment>
        <translation>Aucun Tuneware n&apos;a été trouvé dans %1</translation>
    </message>
    <message>
        <source>Tunewares of %1:</source>
        <extracomment>16734</extracomment>
        <translation>Tunewares de %1 :</translation>
    </message>
    <message>
        <source>Written:</source>
        <extracomment>16735</extracomment>
        <translation>Ecrits :</translation>
    </message>
    <message>
        <source>Skipped, the copy already exists:</source>
        <extracomment>16736</extracomment>
        <translation>Ignorés, la copie existe déjà :</translation>
    </message>
    <message>
        <source>Skipped, damaged or not usable:</source>
        <extracomment>16737</extracomment>
        <translation>Ignorés, endommagés ou inutilisables :</translation>
    </message>
    <message>
        <source>Not written, the copy failed:</source>
        <extracomment>16738</extracomment>
        <translation>Non écrits, la copie a échoué :</translation>
    </message>
    <message>
        <source>Choose the source Tuneware</source>
        <extracomment>16739</extracomment>
        <translation>Choisissez le Tuneware source</translation>
    </message>
    <message>
        <source>Data imported from %1</source>
        <extracomment>16740</extracomment>
        <translation>Données importées de %1</translation>
    </message>
    <message>
        <source>Values refused, left as they were:</source>
        <extracomment>16741</extracomment>
        <translation>Valeurs refusées, laissées telles quelles :</translation>
    </message>
    <message>
        <source>Values brought within their limits:</source>
        <extracomment>16742</extracomment>
        <translation>Valeurs ramenées dans leurs limites :</translation>
    </message>
    <message>
        <source>Values missing or damaged in the source, left as they were:</source>
        <extracomment>16743</extracomment>
        <translation>Valeurs absentes ou endommagées dans la source, laissées telles quelles :</translation>
    </message>
    <message>
        <source>Nothing of %1 could be imported</source>
        <extracomment>16744</extracomment>
        <translation>Rien n&apos;a pu être importé de %1</translation>
    </message>
    <message>
        <source>Tuneware access</source>
        <extracomment>16746</extracomment>
        <translation>Accès au Tuneware</translation>
    </message>
    <message>
        <source>Multiple Tunewares structure modification</source>
        <extracomment>17118</extracomment>
        <translation>Modification de structure de plusieurs Tunewares</translation>
    </message>
    <message>
        <source>The Tuneware %1 will be updated with the tunings of the former Tuneware %2
Proceed ?</source>
        <extracomment>19025</extracomment>
        <translation>Le Tuneware %1 va être mis à jour avec les réglages de l&apos;ancien Tuneware %2
Continuer ?</translation>
    </message>
    <message>
        <source>The Tuneware %1 was not made for the same machine firmware
The update is impossible</source>
        <extracomment>19026</extracomment>
        <translation>Le Tuneware %1 n&apos;a pas été fait pour le même firmware de machine
La mise à jour est impossible</translation>
    </message>
    <message>
        <source>The update of the Tuneware is done
Save it to keep it</source>
        <extracomment>19027</extracomment>
        <translation>La mise à jour du Tuneware est faite
Enregistrez-le pour la conserver</translation>
    </message>
</context>
</TS>
