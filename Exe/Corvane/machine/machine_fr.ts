<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the machine objects -->
<context>
    <name>Corvane</name>
    <message>
        <source>THIS TUNEWARE CANNOT BE USED
Some data are not usable
Open first this Tuneware on the generic machine to get a more complete error report and follow the instructions that will be provided to you</source>
        <extracomment>16440</extracomment>
        <translation>CE TUNEWARE NE PEUT PAS ETRE UTILISE
Certaines données sont inutilisables
Ouvrez d&apos;abord ce Tuneware sur la machine générique pour obtenir un rapport d&apos;erreurs plus complet et suivez les instructions qui vous seront données</translation>
    </message>
    <message>
        <source>THIS TUNEWARE CANNOT BE USED
Some maps are not correctly tuned, the scales data are not growing
Open first this Tuneware on a generic machine and verify its maps tunings</source>
        <extracomment>16441</extracomment>
        <translation>CE TUNEWARE NE PEUT PAS ETRE UTILISE
Certaines cartographies sont mal réglées, les valeurs de leurs échelles ne sont pas croissantes
Ouvrez d&apos;abord ce Tuneware sur une machine générique et vérifiez les réglages de ses cartographies</translation>
    </message>
    <message>
        <source>THIS TUNEWARE CANNOT BE USED
Some configurations are referencing data that do not exist
Open first this Tuneware on the generic machine and verify the configurations</source>
        <extracomment>16442</extracomment>
        <translation>CE TUNEWARE NE PEUT PAS ETRE UTILISE
Certaines configurations font référence à des données qui n&apos;existent pas
Ouvrez d&apos;abord ce Tuneware sur la machine générique et vérifiez les configurations</translation>
    </message>
    <message>
        <source>The tuning modifications already done will be lost
</source>
        <extracomment>16470</extracomment>
        <translation>Les modifications de réglage déjà faites seront perdues
</translation>
    </message>
    <message>
        <source>The tunings of this Tuneware cannot be saved because some data are not usable
%1Consult data error reports</source>
        <extracomment>16471</extracomment>
        <translation>Les réglages de ce Tuneware ne peuvent pas être enregistrés car certaines données sont inutilisables
%1Consultez les rapports d&apos;erreurs des données</translation>
    </message>
    <message>
        <source>The tunings of this Tuneware cannot be saved before importing data because some data are not usable
The data modifications already done will be lost if they are replaced by the imported data</source>
        <extracomment>16472</extracomment>
        <translation>Les réglages de ce Tuneware ne peuvent pas être enregistrés avant l&apos;importation des données car certaines données sont inutilisables
Les modifications de données déjà faites seront perdues si elles sont remplacées par les données importées</translation>
    </message>
    <message>
        <source>This Tuneware will not be used by the machine because the data total length is too big for its memory (used size: </source>
        <extracomment>16473</extracomment>
        <translation>Ce Tuneware ne sera pas utilisé par la machine car la longueur totale des données est trop grande pour sa mémoire (taille utilisée : </translation>
    </message>
    <message>
        <source>  available size: </source>
        <extracomment>16474</extracomment>
        <translation>  taille disponible : </translation>
    </message>
    <message>
        <source>PROCEED ?</source>
        <extracomment>17133</extracomment>
        <translation>CONTINUER ?</translation>
    </message>
    <message>
        <source>No connection</source>
        <extracomment>17201</extracomment>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>Connection not possible on this virtual machine</source>
        <extracomment>17202</extracomment>
        <translation>Connexion impossible sur cette machine virtuelle</translation>
    </message>
    <message>
        <source>Definitive error, Tuneware manipulation not possible
Close software</source>
        <extracomment>18018</extracomment>
        <translation>Erreur définitive, manipulation du Tuneware impossible
Fermez le logiciel</translation>
    </message>
    <message>
        <source>MACHINE NOT REFERENCED</source>
        <extracomment>21200</extracomment>
        <translation>MACHINE NON REFERENCEE</translation>
    </message>
    <message>
        <source>COMPUTER MACHINE</source>
        <extracomment>21201</extracomment>
        <translation>MACHINE CALCULATEUR</translation>
    </message>
    <message>
        <source>SUPERVISOR MACHINE</source>
        <extracomment>21202</extracomment>
        <translation>MACHINE SUPERVISEUR</translation>
    </message>
    <message>
        <source>PC MACHINE</source>
        <extracomment>21203</extracomment>
        <translation>MACHINE PC</translation>
    </message>
    <message>
        <source>MACHINE TYPE ERROR</source>
        <extracomment>21204</extracomment>
        <translation>ERREUR DE TYPE DE MACHINE</translation>
    </message>
    <message>
        <source>GENERIC MACHINE</source>
        <extracomment>21205</extracomment>
        <translation>MACHINE GENERIQUE</translation>
    </message>
    <message>
        <source>Definitive error on Corvane system Register
Close software</source>
        <extracomment>21206</extracomment>
        <translation>Erreur définitive sur le registre système de Corvane
Fermez le logiciel</translation>
    </message>
    <message>
        <source>Contact HALVER</source>
        <extracomment>21210</extracomment>
        <translation>Contactez HALVER</translation>
    </message>
    <message>
        <source>System error : the machine register does not match the Corvane version</source>
        <extracomment>21212</extracomment>
        <translation>Erreur système : le registre machine ne correspond pas à la version de Corvane</translation>
    </message>
    <message>
        <source>The transmission ID is not at the requested value
Modification command failed</source>
        <extracomment>21213</extracomment>
        <translation>L&apos;identifiant de transmission n&apos;a pas la valeur demandée
La commande de modification a échoué</translation>
    </message>
    <message>
        <source>Machine switch off during modification transmission ID command
Do verify that the command succeded</source>
        <extracomment>21214</extracomment>
        <translation>Machine coupée pendant la commande de modification de l&apos;identifiant de transmission
Vérifiez que la commande a réussi</translation>
    </message>
    <message>
        <source>Impossible to use this Tuneware, no match with the machine software</source>
        <extracomment>21215</extracomment>
        <translation>Impossible d&apos;utiliser ce Tuneware, il ne correspond pas au logiciel de la machine</translation>
    </message>
    <message>
        <source>Impossible to use this Tuneware, no match with the machine firmware</source>
        <extracomment>21216</extracomment>
        <translation>Impossible d&apos;utiliser ce Tuneware, il ne correspond pas au firmware de la machine</translation>
    </message>
    <message>
        <source>Open repairing base Tuneware of</source>
        <extracomment>21217</extracomment>
        <translation>Ouvrir le Tuneware de base de réparation de</translation>
    </message>
    <message>
        <source>Open upgrading base Tuneware of</source>
        <extracomment>21218</extracomment>
        <translation>Ouvrir le Tuneware de base de mise à jour de</translation>
    </message>
    <message>
        <source>Corvane TuneWare (*.CrvTwr)|*.CrvTwr|All Files (*.*)|*.*||</source>
        <extracomment>21219</extracomment>
        <translation>TuneWare Corvane (*.CrvTwr)|*.CrvTwr|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Impossible to open this Tuneware</source>
        <extracomment>21220</extracomment>
        <translation>Impossible d&apos;ouvrir ce Tuneware</translation>
    </message>
    <message>
        <source>Impossible to use this Tuneware, the data total length is too big for the machine memory
You should open it on a Generic machine and clean the not useful parts of your tuning (maps, tables, ...)</source>
        <extracomment>21221</extracomment>
        <translation>Impossible d&apos;utiliser ce Tuneware, la longueur totale des données est trop grande pour la mémoire de la machine
Ouvrez-le sur une machine générique et supprimez les parties inutiles de votre réglage (cartographies, tables, ...)</translation>
    </message>
    <message>
        <source>Impossible to use this Tuneware, no match with the machine hardware</source>
        <extracomment>21222</extracomment>
        <translation>Impossible d&apos;utiliser ce Tuneware, il ne correspond pas au matériel de la machine</translation>
    </message>
    <message>
        <source>The Tuneware opened on %1 must first be closed before converting Tunewares structure
Do you want to procede ?</source>
        <extracomment>17134</extracomment>
        <translation>Le Tuneware ouvert sur %1 doit d&apos;abord être fermé avant la conversion de structure des Tunewares
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The Tuneware opened on %1 must first be closed before executing the update of the damaged Tuneware
Do you want to procede ?</source>
        <extracomment>17135</extracomment>
        <translation>Le Tuneware ouvert sur %1 doit d&apos;abord être fermé avant la mise à jour du Tuneware endommagé
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The Tuneware opened on %1 must first be closed before executing the update of the former Tuneware
Do you want to procede ?</source>
        <extracomment>17136</extracomment>
        <translation>Le Tuneware ouvert sur %1 doit d&apos;abord être fermé avant la mise à jour de l&apos;ancien Tuneware
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Tunewares structure conversion running</source>
        <extracomment>17203</extracomment>
        <translation>Conversion de structure des Tunewares en cours</translation>
    </message>
    <message>
        <source>THIS TUNEWARE CANNOT BE USED
Some data are not usable
Impossible to complete</source>
        <extracomment>16451</extracomment>
        <translation>CE TUNEWARE NE PEUT PAS ETRE UTILISE
Certaines données sont inutilisables
Impossible de terminer</translation>
    </message>
    <message>
        <source>THE BASE TUNEWARE THAT YOU HAVE SELECTED FOR THE MONITORED TUNEWARE UPDATE CANNOT BE USED
It&apos;s data protection level is not optimum.
Do you want to continue the update and select another base Tuneware ?</source>
        <extracomment>16456</extracomment>
        <translation>LE TUNEWARE DE BASE QUE VOUS AVEZ CHOISI POUR LA MISE A JOUR GUIDEE DU TUNEWARE NE PEUT PAS ETRE UTILISE
Son niveau de protection des données n&apos;est pas optimal.
Voulez-vous poursuivre la mise à jour et choisir un autre Tuneware de base ?</translation>
    </message>
    <message>
        <source>THE BASE TUNEWARE THAT YOU HAVE SELECTED FOR THE MONITORED TUNEWARE UPDATE CANNOT BE USED
Some data are not correct.
Do you want to continue the update and select another base Tuneware ?</source>
        <extracomment>16457</extracomment>
        <translation>LE TUNEWARE DE BASE QUE VOUS AVEZ CHOISI POUR LA MISE A JOUR GUIDEE DU TUNEWARE NE PEUT PAS ETRE UTILISE
Certaines données sont incorrectes.
Voulez-vous poursuivre la mise à jour et choisir un autre Tuneware de base ?</translation>
    </message>
    <message>
        <source>Injection time display</source>
        <extracomment>16994</extracomment>
        <translation>Affichage des temps d&apos;injection</translation>
    </message>
    <message>
        <source>Display in time</source>
        <extracomment>16995</extracomment>
        <translation>Affichage en temps</translation>
    </message>
    <message>
        <source>Display in cankshaft degrees</source>
        <extracomment>16996</extracomment>
        <translation>Affichage en degrés vilebrequin</translation>
    </message>
    <message>
        <source>Richness type display</source>
        <extracomment>16997</extracomment>
        <translation>Type d&apos;affichage de la richesse</translation>
    </message>
    <message>
        <source>Display in richness</source>
        <extracomment>16998</extracomment>
        <translation>Affichage en richesse</translation>
    </message>
    <message>
        <source>Display in Lambda</source>
        <extracomment>16999</extracomment>
        <translation>Affichage en Lambda</translation>
    </message>
    <message>
        <source>Modif cursor follows engine for this map</source>
        <extracomment>16989</extracomment>
        <translation>Curseur de modification lié au moteur pour cette cartographie</translation>
    </message>
    <message>
        <source>Modif cursor freed from engine for this map</source>
        <extracomment>16990</extracomment>
        <translation>Curseur de modification libéré du moteur pour cette cartographie</translation>
    </message>
    <message>
        <source>Engine following</source>
        <extracomment>16993</extracomment>
        <translation>Suivi moteur</translation>
    </message>
</context>
</TS>
