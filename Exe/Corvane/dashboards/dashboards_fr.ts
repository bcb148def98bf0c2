<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the dashboards -->
<context>
    <name>Corvane</name>
    <message>
        <source>DashBoard (not complete)</source>
        <extracomment>19201</extracomment>
        <translation>Tableau de bord (incomplet)</translation>
    </message>
    <message>
        <source>Panels</source>
        <extracomment>19202</extracomment>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>Panels (not complete)</source>
        <extracomment>19203</extracomment>
        <translation>Panneaux (incomplet)</translation>
    </message>
    <message>
        <source>BarGraphs</source>
        <extracomment>19204</extracomment>
        <translation>Bargraphes</translation>
    </message>
    <message>
        <source>BarGraphs (not complete)</source>
        <extracomment>19205</extracomment>
        <translation>Bargraphes (incomplet)</translation>
    </message>
    <message>
        <source>LedGraphs</source>
        <extracomment>19206</extracomment>
        <translation>Graphes à LED</translation>
    </message>
    <message>
        <source>LedGraphs (not complete)</source>
        <extracomment>19207</extracomment>
        <translation>Graphes à LED (incomplet)</translation>
    </message>
    <message>
        <source>Meters</source>
        <extracomment>19208</extracomment>
        <translation>Cadrans</translation>
    </message>
    <message>
        <source>Meters (not complete)</source>
        <extracomment>19209</extracomment>
        <translation>Cadrans (incomplet)</translation>
    </message>
    <message>
        <source>Scopes</source>
        <extracomment>19210</extracomment>
        <translation>Oscilloscopes</translation>
    </message>
    <message>
        <source>Scopes (not complete)</source>
        <extracomment>19211</extracomment>
        <translation>Oscilloscopes (incomplet)</translation>
    </message>
    <message>
        <source>*** LOW ***</source>
        <extracomment>19221</extracomment>
        <translation>*** BAS ***</translation>
    </message>
    <message>
        <source>*** HIGH ***</source>
        <extracomment>19222</extracomment>
        <translation>*** HAUT ***</translation>
    </message>
    <message>
        <source>Do you want to delete this graph ?</source>
        <extracomment>19240</extracomment>
        <translation>Voulez-vous supprimer ce graphe ?</translation>
    </message>
    <message>
        <source>Do you want to delete all the graphs of this group ?</source>
        <extracomment>19241</extracomment>
        <translation>Voulez-vous supprimer tous les graphes de ce groupe ?</translation>
    </message>
    <message>
        <source>Do you want to delete the entire dashboard ?</source>
        <extracomment>19242</extracomment>
        <translation>Voulez-vous supprimer tout le tableau de bord ?</translation>
    </message>
    <message>
        <source>This will replace the existing dashboard.
Proceed ?</source>
        <extracomment>19243</extracomment>
        <translation>Le tableau de bord existant va être remplacé.
Continuer ?</translation>
    </message>
    <message>
        <source>No graph could be created automatically</source>
        <extracomment>19244</extracomment>
        <translation>Aucun graphe n&apos;a pu être créé automatiquement</translation>
    </message>
    <message>
        <source>THE MAXIMUM NUMBER OF GRAPHS IN CORVANE HAS BEEN EXCEEDED.
So that this graph can be displayed, you must delete another graph or close a Tuneware owning a Dashboard.</source>
        <extracomment>19255</extracomment>
        <translation>LE NOMBRE MAXIMUM DE GRAPHES DANS CORVANE EST DEPASSE.
Pour que ce graphe puisse être affiché, vous devez supprimer un autre graphe ou fermer un Tuneware possédant un tableau de bord.</translation>
    </message>
    <message>
        <source>THE MAXIMUM NUMBER OF GRAPHS IN CORVANE HAS BEEN EXCEEDED.
The DashBoard cannot be completely displayed.
Close a Tuneware owning a Dashboard, or delete some graphs on any DashBoard.</source>
        <extracomment>19256</extracomment>
        <translation>LE NOMBRE MAXIMUM DE GRAPHES DANS CORVANE EST DEPASSE.
Le tableau de bord ne peut pas être affiché en entier.
Fermez un Tuneware possédant un tableau de bord, ou supprimez des graphes sur un tableau de bord.</translation>
    </message>
    <message>
        <source>Reset graph position</source>
        <extracomment>17020</extracomment>
        <translation>Replacer le graphe à sa position d&apos;origine</translation>
    </message>
    <message>
        <source>Modify the graph</source>
        <extracomment>17021</extracomment>
        <translation>Modifier le graphe</translation>
    </message>
    <message>
        <source>Delete the graph</source>
        <extracomment>17022</extracomment>
        <translation>Supprimer le graphe</translation>
    </message>
    <message>
        <source>Export the graph</source>
        <extracomment>17023</extracomment>
        <translation>Exporter le graphe</translation>
    </message>
    <message>
        <source>Save history of all the scopes of this machine</source>
        <extracomment>17063</extracomment>
        <translation>Enregistrer l&apos;historique de tous les oscilloscopes de cette machine</translation>
    </message>
    <message>
        <source>Load history of all the scopes of this machine</source>
        <extracomment>17064</extracomment>
        <translation>Charger l&apos;historique de tous les oscilloscopes de cette machine</translation>
    </message>
    <message>
        <source>Save history of this scope</source>
        <extracomment>17065</extracomment>
        <translation>Enregistrer l&apos;historique de cet oscilloscope</translation>
    </message>
    <message>
        <source>Load history of this scope</source>
        <extracomment>17066</extracomment>
        <translation>Charger l&apos;historique de cet oscilloscope</translation>
    </message>
    <message>
        <source>Color Selector</source>
        <extracomment>20500</extracomment>
        <translation>Sélecteur de couleur</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>20501</extracomment>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>20502</extracomment>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Create a graph for this variable</source>
        <extracomment>17024</extracomment>
        <translation>Créer un graphe pour cette variable</translation>
    </message>
    <message>
        <source>Create a graph</source>
        <extracomment>17025</extracomment>
        <translation>Créer un graphe</translation>
    </message>
    <message>
        <source>Create a panel</source>
        <extracomment>17026</extracomment>
        <translation>Créer un panneau</translation>
    </message>
    <message>
        <source>Create a bargraph</source>
        <extracomment>17027</extracomment>
        <translation>Créer un bargraphe</translation>
    </message>
    <message>
        <source>Create a full-meter</source>
        <extracomment>17028</extracomment>
        <translation>Créer un cadran complet</translation>
    </message>
    <message>
        <source>Create a half-meter</source>
        <extracomment>17029</extracomment>
        <translation>Créer un demi-cadran</translation>
    </message>
    <message>
        <source>Create a ledgraph</source>
        <extracomment>17030</extracomment>
        <translation>Créer un graphe à LED</translation>
    </message>
    <message>
        <source>Create a scope mono</source>
        <extracomment>17031</extracomment>
        <translation>Créer un oscilloscope mono</translation>
    </message>
    <message>
        <source>Create a scope multi</source>
        <extracomment>17032</extracomment>
        <translation>Créer un oscilloscope multi</translation>
    </message>
    <message>
        <source>Select groups</source>
        <extracomment>17036</extracomment>
        <translation>Sélection des groupes</translation>
    </message>
    <message>
        <source>Select all the panels</source>
        <extracomment>17037</extracomment>
        <translation>Sélectionner tous les panneaux</translation>
    </message>
    <message>
        <source>Deselect all the panels</source>
        <extracomment>17038</extracomment>
        <translation>Désélectionner tous les panneaux</translation>
    </message>
    <message>
        <source>Select all the bargraphs</source>
        <extracomment>17039</extracomment>
        <translation>Sélectionner tous les bargraphes</translation>
    </message>
    <message>
        <source>Deselect all the bargraphs</source>
        <extracomment>17040</extracomment>
        <translation>Désélectionner tous les bargraphes</translation>
    </message>
    <message>
        <source>Select all the meters</source>
        <extracomment>17041</extracomment>
        <translation>Sélectionner tous les cadrans</translation>
    </message>
    <message>
        <source>Deselect all the meters</source>
        <extracomment>17042</extracomment>
        <translation>Désélectionner tous les cadrans</translation>
    </message>
    <message>
        <source>Select all the ledgraphs</source>
        <extracomment>17043</extracomment>
        <translation>Sélectionner tous les graphes à LED</translation>
    </message>
    <message>
        <source>Deselect all the ledgraphs</source>
        <extracomment>17044</extracomment>
        <translation>Désélectionner tous les graphes à LED</translation>
    </message>
    <message>
        <source>Select all the scopes</source>
        <extracomment>17045</extracomment>
        <translation>Sélectionner tous les oscilloscopes</translation>
    </message>
    <message>
        <source>Deselect all the scopes</source>
        <extracomment>17046</extracomment>
        <translation>Désélectionner tous les oscilloscopes</translation>
    </message>
    <message>
        <source>Select all groups</source>
        <extracomment>17047</extracomment>
        <translation>Sélectionner tous les groupes</translation>
    </message>
    <message>
        <source>Deselect all groups</source>
        <extracomment>17048</extracomment>
        <translation>Désélectionner tous les groupes</translation>
    </message>
    <message>
        <source>Select all graphs</source>
        <extracomment>17049</extracomment>
        <translation>Sélectionner tous les graphes</translation>
    </message>
    <message>
        <source>Deselect all graphs</source>
        <extracomment>17050</extracomment>
        <translation>Désélectionner tous les graphes</translation>
    </message>
    <message>
        <source>Delete all the panels</source>
        <extracomment>17051</extracomment>
        <translation>Supprimer tous les panneaux</translation>
    </message>
    <message>
        <source>Delete all the bargraphs</source>
        <extracomment>17052</extracomment>
        <translation>Supprimer tous les bargraphes</translation>
    </message>
    <message>
        <source>Delete all the meters</source>
        <extracomment>17053</extracomment>
        <translation>Supprimer tous les cadrans</translation>
    </message>
    <message>
        <source>Delete all the ledgraphs</source>
        <extracomment>17054</extracomment>
        <translation>Supprimer tous les graphes à LED</translation>
    </message>
    <message>
        <source>Delete all the scopes</source>
        <extracomment>17055</extracomment>
        <translation>Supprimer tous les oscilloscopes</translation>
    </message>
    <message>
        <source>Replace the dashboard by that of another Tuneware</source>
        <extracomment>17056</extracomment>
        <translation>Remplacer le tableau de bord par celui d&apos;un autre Tuneware</translation>
    </message>
    <message>
        <source>Add the dashboard of another Tuneware</source>
        <extracomment>17057</extracomment>
        <translation>Ajouter le tableau de bord d&apos;un autre Tuneware</translation>
    </message>
    <message>
        <source>Delete the dashboard</source>
        <extracomment>17058</extracomment>
        <translation>Supprimer le tableau de bord</translation>
    </message>
    <message>
        <source>Create an automatic dashboard</source>
        <extracomment>17059</extracomment>
        <translation>Créer un tableau de bord automatique</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <extracomment>20503</extracomment>
        <translation>Choix de la couleur</translation>
    </message>
    <message>
        <source>Graph exportation</source>
        <extracomment>20504</extracomment>
        <translation>Exportation du graphe</translation>
    </message>
    <message>
        <source>Selection of the machine to which export</source>
        <extracomment>20505</extracomment>
        <translation>Sélection de la machine vers laquelle exporter</translation>
    </message>
    <message>
        <source>Select the destination machine</source>
        <extracomment>20506</extracomment>
        <translation>Sélectionnez la machine de destination</translation>
    </message>
    <message>
        <source>The charting library is of an old version</source>
        <extracomment>19290</extracomment>
        <translation>La bibliothèque graphique est d&apos;une version trop ancienne</translation>
    </message>
    <message>
        <source>Your program will abort!</source>
        <extracomment>19291</extracomment>
        <translation>Le programme va s&apos;arrêter !</translation>
    </message>
    <message>
        <source>Configuration note</source>
        <extracomment>20507</extracomment>
        <translation>Note de configuration</translation>
    </message>
    <message>
        <source>You have request to export a graph.
Just select here to which machine (with an opened Tuneware) you want to export the graph.
It can also be the machine from which you export the graph.</source>
        <extracomment>20929</extracomment>
        <translation>Vous avez demandé l&apos;exportation d&apos;un graphe.
Sélectionnez simplement ici la machine (avec une Tuneware ouverte) vers laquelle vous voulez exporter le graphe.
Ce peut aussi être la machine depuis laquelle vous exportez le graphe.</translation>
    </message>
</context>
</TS>
