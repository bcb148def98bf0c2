<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the machine's windows -->
<context>
    <name>Corvane</name>
    <message>
        <source>Sorry, the machine reset has failed</source>
        <extracomment>19060</extracomment>
        <translation>Désolé, le reset de la machine a échoué</translation>
    </message>
    <message>
        <source>The machine must be reset to activate the new configuration

Do you want Corvane to do it now ?</source>
        <extracomment>19061</extracomment>
        <translation>La machine doit être réinitialisée pour activer la nouvelle configuration

Voulez-vous que Corvane le fasse maintenant ?</translation>
    </message>
    <message>
        <source>The machine must be reset to activate the new configuration</source>
        <extracomment>19062</extracomment>
        <translation>La machine doit être réinitialisée pour activer la nouvelle configuration</translation>
    </message>
    <message>
        <source>The machine must be reset to solve its internal communication error

Do you want Corvane to do it now ?</source>
        <extracomment>19063</extracomment>
        <translation>La machine doit être réinitialisée pour résoudre son erreur de communication interne

Voulez-vous que Corvane le fasse maintenant ?</translation>
    </message>
    <message>
        <source>The machine must be reset to solve its internal communication error</source>
        <extracomment>19064</extracomment>
        <translation>La machine doit être réinitialisée pour résoudre son erreur de communication interne</translation>
    </message>
    <message>
        <source>But TUNING DATA must still be provided to the machine before it can be reset.

PLEASE WAIT, DON&apos;T SWITCH OFF THE MACHINE MANUALLY</source>
        <extracomment>19065</extracomment>
        <translation>Mais les DONNEES DE REGLAGE doivent encore être fournies à la machine avant qu&apos;elle puisse être réinitialisée.

VEUILLEZ PATIENTER, NE COUPEZ PAS LA MACHINE MANUELLEMENT</translation>
    </message>
    <message>
        <source>MANUALLY SWITCH OFF THE MACHINE NOW, PLEASE</source>
        <extracomment>19066</extracomment>
        <translation>COUPEZ MAINTENANT LA MACHINE MANUELLEMENT, S&apos;IL VOUS PLAIT</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>19067</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>19068</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <source>RESET MACHINE REQUIRED</source>
        <extracomment>22400</extracomment>
        <translation>RESET DE LA MACHINE NECESSAIRE</translation>
    </message>
    <message>
        <source>Variables received trames # by second</source>
        <extracomment>22401</extracomment>
        <translation>Nombre de trames reçues par seconde des variables</translation>
    </message>
    <message>
        <source>Data Name</source>
        <extracomment>22402</extracomment>
        <translation>Nom de la donnée</translation>
    </message>
    <message>
        <source>Data type</source>
        <extracomment>22403</extracomment>
        <translation>Type de donnée</translation>
    </message>
    <message>
        <source>Trames # / second</source>
        <extracomment>22404</extracomment>
        <translation>Trames / seconde</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>22405</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Type of saving</source>
        <extracomment>22407</extracomment>
        <translation>Type de sauvegarde</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>22408</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Damaged value</source>
        <extracomment>22410</extracomment>
        <translation>Valeur endommagée</translation>
    </message>
    <message>
        <source>Not yet received</source>
        <extracomment>22411</extracomment>
        <translation>Pas encore reçue</translation>
    </message>
    <message>
        <source>Not Usable value</source>
        <extracomment>22412</extracomment>
        <translation>Valeur inutilisable</translation>
    </message>
    <message>
        <source>Not growing scales</source>
        <extracomment>22413</extracomment>
        <translation>Echelles non croissantes</translation>
    </message>
    <message>
        <source>Referenced data not existing</source>
        <extracomment>22414</extracomment>
        <translation>Donnée référencée inexistante</translation>
    </message>
    <message>
        <source>Keeps original value</source>
        <extracomment>22415</extracomment>
        <translation>Garde la valeur d&apos;origine</translation>
    </message>
    <message>
        <source>Tuneware saving forbidden</source>
        <extracomment>22416</extracomment>
        <translation>Sauvegarde du Tuneware interdite</translation>
    </message>
    <message>
        <source>Saving allowed</source>
        <extracomment>22417</extracomment>
        <translation>Sauvegarde autorisée</translation>
    </message>
    <message>
        <source>ALL TUNEWARE DATA ARE VALID</source>
        <extracomment>22418</extracomment>
        <translation>TOUTES LES DONNEES DU TUNEWARE SONT VALIDES</translation>
    </message>
    <message>
        <source>SOME DATA ARE NOT YET VALID:
They have not yet been received from the machine. It is better to wait for receiving them before saving the Tuneware</source>
        <extracomment>22419</extracomment>
        <translation>CERTAINES DONNEES NE SONT PAS ENCORE VALIDES :
Elles n&apos;ont pas encore été reçues de la machine. Il vaut mieux attendre leur réception avant d&apos;enregistrer le Tuneware</translation>
    </message>
    <message>
        <source>SOME DATA ARE NOT USABLE:
You absolutely have to correct them unless Tuneware saving is not allowed.</source>
        <extracomment>22420</extracomment>
        <translation>CERTAINES DONNEES SONT INUTILISABLES :
Vous devez absolument les corriger, sinon la sauvegarde du Tuneware n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>SOME DATA ARE NOT VALID:
You have to correct them before saving the Tuneware.</source>
        <extracomment>22421</extracomment>
        <translation>CERTAINES DONNEES NE SONT PAS VALIDES :
Vous devez les corriger avant d&apos;enregistrer le Tuneware.</translation>
    </message>
    <message>
        <source>SOME DATA TO WHICH YOU CANNOT ACCESS ARE NOT VALID:
 - either they where previously damaged
 - or some configurations are referencing non existing data
 - or some map scales are not growing</source>
        <extracomment>22422</extracomment>
        <translation>CERTAINES DONNEES AUXQUELLES VOUS N&apos;AVEZ PAS ACCES NE SONT PAS VALIDES :
 - soit elles étaient déjà endommagées
 - soit des configurations font référence à des données inexistantes
 - soit des échelles de cartographies ne sont pas croissantes</translation>
    </message>
    <message>
        <source>SOME INVALID DATA ARE ALSO INVALID IN THE MACHINE:
The machine cannot work properly as long as you have not made the needed corrections.</source>
        <extracomment>22423</extracomment>
        <translation>CERTAINES DONNEES INVALIDES LE SONT AUSSI DANS LA MACHINE :
La machine ne peut pas fonctionner correctement tant que vous n&apos;avez pas fait les corrections nécessaires.</translation>
    </message>
    <message>
        <source>As you cannot access to some data, you cannot directly correct them, so you have to make a machine update with a valid Tuneware.

To get the remaining intact data, save this damaged Tuneware if it is modified, then open it on the generic machine which will monitor you to mend it.
Then make a machine update with this corrected Tuneware.</source>
        <extracomment>22424</extracomment>
        <translation>Comme vous n&apos;avez pas accès à certaines données, vous ne pouvez pas les corriger directement : vous devez faire une mise à jour de la machine avec un Tuneware valide.

Pour récupérer les données restées intactes, enregistrez ce Tuneware endommagé s&apos;il est modifié, puis ouvrez-le sur la machine générique qui vous guidera pour le réparer.
Faites ensuite une mise à jour de la machine avec ce Tuneware corrigé.</translation>
    </message>
    <message>
        <source>variable</source>
        <extracomment>22425</extracomment>
        <translation>variable</translation>
    </message>
    <message>
        <source>table</source>
        <extracomment>22426</extracomment>
        <translation>table</translation>
    </message>
    <message>
        <source>map</source>
        <extracomment>22427</extracomment>
        <translation>cartographie</translation>
    </message>
    <message>
        <source>elongated</source>
        <extracomment>22428</extracomment>
        <translation>allongée</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>22429</extracomment>
        <translation>texte</translation>
    </message>
    <message>
        <source>Select action</source>
        <extracomment>22430</extracomment>
        <translation>Choix de l&apos;action</translation>
    </message>
    <message>
        <source>Data acces</source>
        <extracomment>22431</extracomment>
        <translation>Accès aux données</translation>
    </message>
    <message>
        <source>READ THE DATAS FROM THE MACHINE ?</source>
        <extracomment>22432</extracomment>
        <translation>LIRE LES DONNEES DE LA MACHINE ?</translation>
    </message>
    <message>
        <source>All the data will be read from the machine</source>
        <extracomment>22433</extracomment>
        <translation>Toutes les données seront lues dans la machine</translation>
    </message>
    <message>
        <source>All the data of the machine will be definitively over-written by the ones in the Tuneware</source>
        <extracomment>22434</extracomment>
        <translation>Toutes les données de la machine seront définitivement remplacées par celles du Tuneware</translation>
    </message>
    <message>
        <source>SAVE THE MODIFIED DATAS TO THE TUNEWARE ?</source>
        <extracomment>22435</extracomment>
        <translation>ENREGISTRER LES DONNEES MODIFIEES DANS LE TUNEWARE ?</translation>
    </message>
    <message>
        <source>All the modified data will be saved in the Tuneware</source>
        <extracomment>22436</extracomment>
        <translation>Toutes les données modifiées seront enregistrées dans le Tuneware</translation>
    </message>
    <message>
        <source>No modified data will be written to the Tuneware</source>
        <extracomment>22437</extracomment>
        <translation>Aucune donnée modifiée ne sera écrite dans le Tuneware</translation>
    </message>
    <message>
        <source>READ THE DATAS FROM THE SOURCE TUNEWARE</source>
        <extracomment>22438</extracomment>
        <translation>LIRE LES DONNEES DU TUNEWARE SOURCE</translation>
    </message>
    <message>
        <source>All the data will be imported from the source Tuneware</source>
        <extracomment>22439</extracomment>
        <translation>Toutes les données seront importées du Tuneware source</translation>
    </message>
    <message>
        <source>No data will be imported from the source Tuneware</source>
        <extracomment>22440</extracomment>
        <translation>Aucune donnée ne sera importée du Tuneware source</translation>
    </message>
    <message>
        <source>YES to all and OK</source>
        <extracomment>22441</extracomment>
        <translation>OUI à tout et OK</translation>
    </message>
    <message>
        <source>NO to all and OK</source>
        <extracomment>22442</extracomment>
        <translation>NON à tout et OK</translation>
    </message>
    <message>
        <source>Advanced &gt;&gt;</source>
        <extracomment>22443</extracomment>
        <translation>Avancé &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Avanced</source>
        <extracomment>22444</extracomment>
        <translation>&lt;&lt; Avancé</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <extracomment>22445</extracomment>
        <translation>Oui à tout</translation>
    </message>
    <message>
        <source>No to all</source>
        <extracomment>22446</extracomment>
        <translation>Non à tout</translation>
    </message>
    <message>
        <source>Yes to selected</source>
        <extracomment>22447</extracomment>
        <translation>Oui à la sélection</translation>
    </message>
    <message>
        <source>No to selected</source>
        <extracomment>22448</extracomment>
        <translation>Non à la sélection</translation>
    </message>
    <message>
        <source>Toggle selected</source>
        <extracomment>22449</extracomment>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>22450</extracomment>
        <translation>Source</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>22451</extracomment>
        <translation>Donnée</translation>
    </message>
    <message>
        <source>Mandatory</source>
        <extracomment>22452</extracomment>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <source>Execute</source>
        <extracomment>22453</extracomment>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Machine</source>
        <extracomment>22454</extracomment>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Edition</source>
        <extracomment>22455</extracomment>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Tuneware</source>
        <extracomment>22456</extracomment>
        <translation>Tuneware</translation>
    </message>
    <message>
        <source>When the all the datas are in the state that you need (execute action or not), press &apos;OK to exit and run the states.</source>
        <extracomment>22457</extracomment>
        <translation>Quand toutes les données sont dans l&apos;état voulu (action exécutée ou non), appuyez sur &apos;OK&apos; pour sortir et appliquer les états.</translation>
    </message>
    <message>
        <source>DATA STATE:
Double click on a data in the list to toggle its state.
SELECTION:
You can select a data (colored background) or a group of datas by clicking on it ([CTRL] can be used by clicking to select some others), or you can use arrows keys ([SHIFT] to select some others) . Then, press a button to act on the selected group.
SOURCE COLUMN:
Indicates where the data comes from.</source>
        <extracomment>22458</extracomment>
        <translation>ETAT DE LA DONNEE :
Double-cliquez sur une donnée de la liste pour inverser son état.
SELECTION :
Vous pouvez sélectionner une donnée (fond coloré) ou un groupe de données en cliquant dessus ([CTRL] permet d&apos;en sélectionner d&apos;autres en cliquant), ou utiliser les flèches ([SHIFT] pour en sélectionner d&apos;autres). Appuyez ensuite sur un bouton pour agir sur le groupe sélectionné.
COLONNE SOURCE :
Indique d&apos;où vient la donnée.</translation>
    </message>
    <message>
        <source>YES to ALL:
Accepts action for all datas. The action is the one proposed on the title of the box.</source>
        <extracomment>22459</extracomment>
        <translation>OUI à TOUT :
Accepte l&apos;action pour toutes les données. L&apos;action est celle proposée dans le titre de la boîte.</translation>
    </message>
    <message>
        <source>NO to ALL:
Refuses action for all data. The action is the one proposed on the title of the box.</source>
        <extracomment>22460</extracomment>
        <translation>NON à TOUT :
Refuse l&apos;action pour toutes les données. L&apos;action est celle proposée dans le titre de la boîte.</translation>
    </message>
    <message>
        <source>YES to SELECTED:
Accepts the action for the selected datas (colored background). The action is the one proposed on the title of the box.</source>
        <extracomment>22461</extracomment>
        <translation>OUI à la SELECTION :
Accepte l&apos;action pour les données sélectionnées (fond coloré). L&apos;action est celle proposée dans le titre de la boîte.</translation>
    </message>
    <message>
        <source>NO to SELECTED:
Refuses the action for the selected datas (colored background). The action is the one proposed on the title of the box.</source>
        <extracomment>22462</extracomment>
        <translation>NON à la SELECTION :
Refuse l&apos;action pour les données sélectionnées (fond coloré). L&apos;action est celle proposée dans le titre de la boîte.</translation>
    </message>
    <message>
        <source>TOGGLE SELECTED:
Inverts the action for the selected datas (colored background). The action is the one proposed on the title of the box.</source>
        <extracomment>22463</extracomment>
        <translation>INVERSER la SELECTION :
Inverse l&apos;action pour les données sélectionnées (fond coloré). L&apos;action est celle proposée dans le titre de la boîte.</translation>
    </message>
    <message>
        <source>YES to ALL and OK:
Accepts action for all data and EXIT to run the states. The action is the one proposed on the title of the box.</source>
        <extracomment>22464</extracomment>
        <translation>OUI à TOUT et OK :
Accepte l&apos;action pour toutes les données et SORT pour appliquer les états. L&apos;action est celle proposée dans le titre de la boîte.</translation>
    </message>
    <message>
        <source>NO to ALL and OK:
Refuses action for all data and EXIT to run the states. The action is the one proposed on the title of the box.</source>
        <extracomment>22465</extracomment>
        <translation>NON à TOUT et OK :
Refuse l&apos;action pour toutes les données et SORT pour appliquer les états. L&apos;action est celle proposée dans le titre de la boîte.</translation>
    </message>
    <message>
        <source>The goal is to determine for each data if the action (proposed in the title of the box) must be executed or not.
To execute action for a data, you have to set its state to &apos;Execute&apos;. An empty state means &apos;refused action&apos;.
At the begining, the datas are all set to the more secure state.
Consult context help on each component of this box to get more details.</source>
        <extracomment>22466</extracomment>
        <translation>Le but est de décider pour chaque donnée si l&apos;action (proposée dans le titre de la boîte) doit être exécutée ou non.
Pour exécuter l&apos;action sur une donnée, mettez son état à &apos;Exécuter&apos;. Un état vide signifie &apos;action refusée&apos;.
Au départ, toutes les données sont dans l&apos;état le plus sûr.
Consultez l&apos;aide contextuelle de chaque élément de cette boîte pour plus de détails.</translation>
    </message>
    <message>
        <source>The goal is to determine for all the data if the action (proposed in the title of the box) must be executed or not.
Consult context help on each component of this box to get more details.</source>
        <extracomment>22467</extracomment>
        <translation>Le but est de décider pour l&apos;ensemble des données si l&apos;action (proposée dans le titre de la boîte) doit être exécutée ou non.
Consultez l&apos;aide contextuelle de chaque élément de cette boîte pour plus de détails.</translation>
    </message>
    <message>
        <source>YES</source>
        <extracomment>22468</extracomment>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <extracomment>22469</extracomment>
        <translation>NON</translation>
    </message>
    <message>
        <source>Machine state report</source>
        <extracomment>22470</extracomment>
        <translation>Bilan de l&apos;état de la machine</translation>
    </message>
    <message>
        <source>Machine data state report</source>
        <extracomment>22471</extracomment>
        <translation>Bilan de l&apos;état des données de la machine</translation>
    </message>
    <message>
        <source>Tuneware state report</source>
        <extracomment>22472</extracomment>
        <translation>Bilan de l&apos;état du Tuneware</translation>
    </message>
    <message>
        <source>Repair</source>
        <extracomment>22473</extracomment>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Monitored upgrade of the Tuneware</source>
        <extracomment>22474</extracomment>
        <translation>Mise à jour guidée du Tuneware</translation>
    </message>
    <message>
        <source>Ugrade of the machine</source>
        <extracomment>22475</extracomment>
        <translation>Mise à jour de la machine</translation>
    </message>
    <message>
        <source>Machine data security state report</source>
        <extracomment>22476</extracomment>
        <translation>Bilan de sécurité des données de la machine</translation>
    </message>
    <message>
        <source>Cancel opening</source>
        <extracomment>22478</extracomment>
        <translation>Annuler l&apos;ouverture</translation>
    </message>
    <message>
        <source>Tuneware Update</source>
        <extracomment>22479</extracomment>
        <translation>Mise à jour du Tuneware</translation>
    </message>
    <message>
        <source>SECURIZE ?</source>
        <extracomment>22480</extracomment>
        <translation>SECURISER ?</translation>
    </message>
    <message>
        <source>Don&apos;t show anymore data security warnings - not recommanded - (can be enabled again through the &apos;Preference&apos; main menu)</source>
        <extracomment>22481</extracomment>
        <translation>Ne plus afficher les avertissements de sécurité des données - déconseillé - (peut être réactivé par le menu principal &apos;Préférences&apos;)</translation>
    </message>
    <message>
        <source>THIS TUNEWARE CANNOT BE USED
Some data to which you cannot directly access are not usable

To make this Tuneware valid, Corvane has to execute an update of this damaged Tuneware from a Halver genuine Tuneware of the same kind

PROCEED TO TUNEWARE UPDATE ?</source>
        <extracomment>16443</extracomment>
        <translation>CE TUNEWARE NE PEUT PAS ETRE UTILISE
Certaines données auxquelles vous n&apos;avez pas directement accès sont inutilisables

Pour rendre ce Tuneware valide, Corvane doit faire une mise à jour de ce Tuneware endommagé à partir d&apos;un Tuneware d&apos;origine Halver du même type

PROCEDER A LA MISE A JOUR DU TUNEWARE ?</translation>
    </message>
    <message>
        <source>THIS TUNEWARE CANNOT BE USED
Some data to which you can access and some data to which you cannot directly access are not usable

To make this Tuneware valid, Corvane has to execute an update of this damaged Tuneware from a Halver genuine Tuneware of the same kind

PROCEED TO TUNEWARE UPDATE ?</source>
        <extracomment>16444</extracomment>
        <translation>CE TUNEWARE NE PEUT PAS ETRE UTILISE
Certaines données auxquelles vous avez accès et certaines données auxquelles vous n&apos;avez pas directement accès sont inutilisables

Pour rendre ce Tuneware valide, Corvane doit faire une mise à jour de ce Tuneware endommagé à partir d&apos;un Tuneware d&apos;origine Halver du même type

PROCEDER A LA MISE A JOUR DU TUNEWARE ?</translation>
    </message>
    <message>
        <source>SOME DATA IN THIS TUNEWARE ARE DAMAGED :

Open this Tuneware on the generic machine and correct them.</source>
        <extracomment>16445</extracomment>
        <translation>CERTAINES DONNEES DE CE TUNEWARE SONT ENDOMMAGEES :

Ouvrez ce Tuneware sur la machine générique et corrigez-les.</translation>
    </message>
    <message>
        <source>SOME DATA IN THIS TUNEWARE ARE DAMAGED :

You have to correct them and save the Tuneware.

DO YOU PREFER TO MAKE AN UNPDATE of this damaged from a Halver genuine Tuneware of the same kind ?</source>
        <extracomment>16446</extracomment>
        <translation>CERTAINES DONNEES DE CE TUNEWARE SONT ENDOMMAGEES :

Vous devez les corriger et enregistrer le Tuneware.

PREFEREZ-VOUS FAIRE UNE MISE A JOUR de ce Tuneware endommagé à partir d&apos;un Tuneware d&apos;origine Halver du même type ?</translation>
    </message>
    <message>
        <source>SOME MAPS IN THIS TUNEWARE ARE NOT CORRECTLY TUNED :
The scales data are not growing.

Open this Tuneware on the generic machine and correct them.
Then save it after having verifying the tunings.</source>
        <extracomment>16447</extracomment>
        <translation>CERTAINES CARTOGRAPHIES DE CE TUNEWARE SONT MAL REGLEES :
Les valeurs des échelles ne sont pas croissantes.

Ouvrez ce Tuneware sur la machine générique et corrigez-les.
Enregistrez-le ensuite après avoir vérifié les réglages.</translation>
    </message>
    <message>
        <source>SOME MAPS IN THIS TUNEWARE ARE NOT CORRECTLY TUNED :
The scales data are not growing.

You have to correct them and save the Tuneware.</source>
        <extracomment>16448</extracomment>
        <translation>CERTAINES CARTOGRAPHIES DE CE TUNEWARE SONT MAL REGLEES :
Les valeurs des échelles ne sont pas croissantes.

Vous devez les corriger et enregistrer le Tuneware.</translation>
    </message>
    <message>
        <source>SOME CONFIGURATIONS IN THIS TUNEWARE ARE NOT CORRECTLY TUNED :
The referenced data are not existing.

Open this Tuneware on the generic machine and correct them.
Then save it after having verifying the tunings.</source>
        <extracomment>16449</extracomment>
        <translation>CERTAINES CONFIGURATIONS DE CE TUNEWARE SONT MAL REGLEES :
Les données référencées n&apos;existent pas.

Ouvrez ce Tuneware sur la machine générique et corrigez-les.
Enregistrez-le ensuite après avoir vérifié les réglages.</translation>
    </message>
    <message>
        <source>SOME CONFIGURATIONS IN THIS TUNEWARE ARE NOT CORRECTLY TUNED :
The referenced data are not existing.

You have to correct them and save the Tuneware.</source>
        <extracomment>16450</extracomment>
        <translation>CERTAINES CONFIGURATIONS DE CE TUNEWARE SONT MAL REGLEES :
Les données référencées n&apos;existent pas.

Vous devez les corriger et enregistrer le Tuneware.</translation>
    </message>
    <message>
        <source>THE DATA PROTECTION LEVEL OF THIS TUNEWARE IS NOT OPTIMUM, YOU SHOULD NOT USE IT ANYMORE

For your security, Corvane will import the data of this Tuneware in a latter Tuneware and so create a securised Tuneware that will contain your data.</source>
        <extracomment>16452</extracomment>
        <translation>LE NIVEAU DE PROTECTION DES DONNEES DE CE TUNEWARE N&apos;EST PAS OPTIMAL, VOUS NE DEVRIEZ PLUS L&apos;UTILISER

Pour votre sécurité, Corvane va importer les données de ce Tuneware dans un Tuneware plus récent et créer ainsi un Tuneware sécurisé qui contiendra vos données.</translation>
    </message>
    <message>
        <source>TO CREATE THIS NEW TUNEWARE</source>
        <extracomment>16453</extracomment>
        <translation>POUR CREER CE NOUVEAU TUNEWARE</translation>
    </message>
    <message>
        <source>PROCEED TO TUNEWARE SECURIZATION ?</source>
        <extracomment>16455</extracomment>
        <translation>PROCEDER A LA SECURISATION DU TUNEWARE ?</translation>
    </message>
    <message>
        <source>THE DATA PROTECTION LEVEL OF THIS ECU IS NOT OPTIMUM, YOU SHOULD NOT USE IT ANYMORE WITH THIS TUNEWARE VERSION
For your security, you should import the data of this Tuneware in a latter Tuneware and so create a securised Tuneware that will contain your data.</source>
        <extracomment>16458</extracomment>
        <translation>LE NIVEAU DE PROTECTION DES DONNEES DE CE CALCULATEUR N&apos;EST PAS OPTIMAL, VOUS NE DEVRIEZ PLUS L&apos;UTILISER AVEC CETTE VERSION DE TUNEWARE
Pour votre sécurité, vous devriez importer les données de ce Tuneware dans un Tuneware plus récent et créer ainsi un Tuneware sécurisé qui contiendra vos données.</translation>
    </message>
    <message>
        <source>TO CREATE THIS NEW TUNEWARE
Make a Tuneware update on an empty &apos;Generic Machine&apos;:</source>
        <extracomment>16459</extracomment>
        <translation>POUR CREER CE NOUVEAU TUNEWARE
Faites une mise à jour de Tuneware sur une &apos;Machine générique&apos; vide :</translation>
    </message>
    <message>
        <source>DATA SECURITY : %1</source>
        <extracomment>16460</extracomment>
        <translation>SECURITE DES DONNEES : %1</translation>
    </message>
</context>
</TS>
