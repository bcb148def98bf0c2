<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the gauge editors -->
<context>
    <name>Corvane</name>
    <message>
        <source>Panel graph editing</source>
        <extracomment>20600</extracomment>
        <translation>Édition d'un graphe panneau</translation>
    </message>
    <message>
        <source>Bargraph graph editing</source>
        <extracomment>20601</extracomment>
        <translation>Édition d'un graphe bargraphe</translation>
    </message>
    <message>
        <source>Meter graph editing</source>
        <extracomment>20602</extracomment>
        <translation>Édition d'un graphe cadran</translation>
    </message>
    <message>
        <source>Leds graph editing</source>
        <extracomment>20603</extracomment>
        <translation>Édition d'un graphe à leds</translation>
    </message>
    <message>
        <source>Graph name</source>
        <extracomment>20610</extracomment>
        <translation>Nom du graphe</translation>
    </message>
    <message>
        <source>Variable to display</source>
        <extracomment>20611</extracomment>
        <translation>Variable à afficher</translation>
    </message>
    <message>
        <source>Alarms thresholds</source>
        <extracomment>20612</extracomment>
        <translation>Seuils d'alarme</translation>
    </message>
    <message>
        <source>Alarm colors</source>
        <extracomment>20613</extracomment>
        <translation>Couleurs d'alarme</translation>
    </message>
    <message>
        <source>Graph direction</source>
        <extracomment>20614</extracomment>
        <translation>Orientation du graphe</translation>
    </message>
    <message>
        <source>Graph design</source>
        <extracomment>20615</extracomment>
        <translation>Dessin du graphe</translation>
    </message>
    <message>
        <source>Meter colors</source>
        <extracomment>20616</extracomment>
        <translation>Couleurs du cadran</translation>
    </message>
    <message>
        <source>Leds</source>
        <extracomment>20617</extracomment>
        <translation>Leds</translation>
    </message>
    <message>
        <source>Set to variable title</source>
        <extracomment>20620</extracomment>
        <translation>Prendre le titre de la variable</translation>
    </message>
    <message>
        <source>Reset to original title</source>
        <extracomment>20621</extracomment>
        <translation>Revenir au titre d'origine</translation>
    </message>
    <message>
        <source>Select alarm low color</source>
        <extracomment>20622</extracomment>
        <translation>Choisir la couleur d'alarme basse</translation>
    </message>
    <message>
        <source>Select normal color</source>
        <extracomment>20623</extracomment>
        <translation>Choisir la couleur normale</translation>
    </message>
    <message>
        <source>Select alarm high color</source>
        <extracomment>20624</extracomment>
        <translation>Choisir la couleur d'alarme haute</translation>
    </message>
    <message>
        <source>Select background color</source>
        <extracomment>20625</extracomment>
        <translation>Choisir la couleur du fond</translation>
    </message>
    <message>
        <source>Select labels color</source>
        <extracomment>20626</extracomment>
        <translation>Choisir la couleur des graduations</translation>
    </message>
    <message>
        <source>Select needle color</source>
        <extracomment>20627</extracomment>
        <translation>Choisir la couleur de l'aiguille</translation>
    </message>
    <message>
        <source>Select the led color</source>
        <extracomment>20628</extracomment>
        <translation>Choisir la couleur de la led</translation>
    </message>
    <message>
        <source>Lower variable value allowed before alarm low state</source>
        <extracomment>20630</extracomment>
        <translation>Valeur la plus basse de la variable avant l'état d'alarme basse</translation>
    </message>
    <message>
        <source>Higher variable value allowed before alarm high state</source>
        <extracomment>20631</extracomment>
        <translation>Valeur la plus haute de la variable avant l'état d'alarme haute</translation>
    </message>
    <message>
        <source>Percentage of normal range as hysteresis to go back to normal state</source>
        <extracomment>20632</extracomment>
        <translation>Pourcentage de la plage normale servant d'hystérésis pour revenir à l'état normal</translation>
    </message>
    <message>
        <source>Color for alarm low state</source>
        <extracomment>20633</extracomment>
        <translation>Couleur de l'état d'alarme basse</translation>
    </message>
    <message>
        <source>Color for normal state</source>
        <extracomment>20634</extracomment>
        <translation>Couleur de l'état normal</translation>
    </message>
    <message>
        <source>Color for alarm high state</source>
        <extracomment>20635</extracomment>
        <translation>Couleur de l'état d'alarme haute</translation>
    </message>
    <message>
        <source>Lower variable value displayed by the graph</source>
        <extracomment>20636</extracomment>
        <translation>Valeur la plus basse de la variable affichée par le graphe</translation>
    </message>
    <message>
        <source>Higher variable value displayed by the graph</source>
        <extracomment>20637</extracomment>
        <translation>Valeur la plus haute de la variable affichée par le graphe</translation>
    </message>
    <message>
        <source>Variable value to center the graph</source>
        <extracomment>20638</extracomment>
        <translation>Valeur de la variable au centre du graphe</translation>
    </message>
    <message>
        <source>Number of graduation labels</source>
        <extracomment>20639</extracomment>
        <translation>Nombre de graduations</translation>
    </message>
    <message>
        <source>Horizontal Bargraph</source>
        <extracomment>20640</extracomment>
        <translation>Bargraphe horizontal</translation>
    </message>
    <message>
        <source>Vertical Bargraph</source>
        <extracomment>20641</extracomment>
        <translation>Bargraphe vertical</translation>
    </message>
    <message>
        <source>Horizontal Ledgraph</source>
        <extracomment>20642</extracomment>
        <translation>Graphe à leds horizontal</translation>
    </message>
    <message>
        <source>Vertical Ledgraph</source>
        <extracomment>20643</extracomment>
        <translation>Graphe à leds vertical</translation>
    </message>
    <message>
        <source>Number of leds to display</source>
        <extracomment>20644</extracomment>
        <translation>Nombre de leds à afficher</translation>
    </message>
    <message>
        <source>Select the displayed variable</source>
        <extracomment>20645</extracomment>
        <translation>Choisir la variable affichée</translation>
    </message>
    <message>
        <source>Edit the text of the variable units</source>
        <extracomment>20646</extracomment>
        <translation>Modifier le texte de l'unité de la variable</translation>
    </message>
    <message>
        <source>Variable title</source>
        <extracomment>20647</extracomment>
        <translation>Titre de la variable</translation>
    </message>
    <message>
        <source>Units</source>
        <extracomment>20648</extracomment>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Lowest variable value that lights the led</source>
        <extracomment>20649</extracomment>
        <translation>Valeur la plus basse de la variable qui allume la led</translation>
    </message>
    <message>
        <source>Highest variable value that lights the led</source>
        <extracomment>20650</extracomment>
        <translation>Valeur la plus haute de la variable qui allume la led</translation>
    </message>
    <message>
        <source>Color of the lit led</source>
        <extracomment>20651</extracomment>
        <translation>Couleur de la led allumée</translation>
    </message>
    <message>
        <source>Color of the meter background</source>
        <extracomment>20652</extracomment>
        <translation>Couleur du fond du cadran</translation>
    </message>
    <message>
        <source>Color of the meter labels</source>
        <extracomment>20653</extracomment>
        <translation>Couleur des graduations du cadran</translation>
    </message>
    <message>
        <source>Color of the meter needle</source>
        <extracomment>20654</extracomment>
        <translation>Couleur de l'aiguille du cadran</translation>
    </message>
    <message>
        <source> ???</source>
        <extracomment>20655</extracomment>
        <translation> ???</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>20656</extracomment>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <extracomment>20657</extracomment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Language %1</source>
        <extracomment>20658</extracomment>
        <translation>Langue %1</translation>
    </message>
    <message>
        <source>International</source>
        <extracomment>20659</extracomment>
        <translation>International</translation>
    </message>
    <message>
        <source>Deutch</source>
        <extracomment>20660</extracomment>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Italian</source>
        <extracomment>20661</extracomment>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <extracomment>20662</extracomment>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>No Data</source>
        <extracomment>19090</extracomment>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Led</source>
        <extracomment>19234</extracomment>
        <translation>Led</translation>
    </message>
    <message>
        <source>The value before high alarm must be higher than the value before low alarm</source>
        <extracomment>19250</extracomment>
        <translation>La valeur avant l'alarme haute doit être supérieure à la valeur avant l'alarme basse</translation>
    </message>
    <message>
        <source>The maximum value of display must be higher than the minimum value of display</source>
        <extracomment>19251</extracomment>
        <translation>La valeur maximale d'affichage doit être supérieure à la valeur minimale d'affichage</translation>
    </message>
    <message>
        <source>The center value of display must be between the minimum value of display and the maximum value of display</source>
        <extracomment>19252</extracomment>
        <translation>La valeur centrale d'affichage doit être comprise entre la valeur minimale et la valeur maximale d'affichage</translation>
    </message>
    <message>
        <source>The display values are not growing: the leds will not be sequentially lit.
Do you want to correct ?</source>
        <extracomment>19254</extracomment>
        <translation>Les valeurs d'affichage ne sont pas croissantes : les leds ne s'allumeront pas dans l'ordre.
Voulez-vous corriger ?</translation>
    </message>
    <message>
        <source>Insert Led before</source>
        <extracomment>17060</extracomment>
        <translation>Insérer une led avant</translation>
    </message>
    <message>
        <source>Insert Led behind</source>
        <extracomment>17061</extracomment>
        <translation>Insérer une led après</translation>
    </message>
    <message>
        <source>Suppress Led</source>
        <extracomment>17062</extracomment>
        <translation>Supprimer la led</translation>
    </message>
    <message>
        <source>A standard name is given to the graph when Corvane creates it.
This name is displayed in the title bar of the graph and in the graphs categories of the ECU.
This name allows to differentiate this graph from the other ones, and it is better to replace the standard name with a more appropriate one.
It can be entered in the different laguages allowed for the Tuneware. If you need to distribute the Tuneware to a PC with different language, it is better to enter the name for all the laguages.</source>
        <extracomment>20900</extracomment>
        <translation>Corvane donne un nom standard au graphe lorsqu'il le crée.
Ce nom est affiché dans la barre de titre du graphe et dans les catégories de graphes du calculateur.
Il permet de distinguer ce graphe des autres, et il vaut mieux remplacer le nom standard par un nom plus parlant.
Il peut être saisi dans les différentes langues autorisées pour la Tuneware. Si vous devez diffuser la Tuneware sur un PC d'une autre langue, il vaut mieux saisir le nom dans toutes les langues.</translation>
    </message>
    <message>
        <source>By clicking on this button, you replace the standard name given to the graph by Corvane when it created it by the name of the variable that you have selected to display by this graph.

It can then be modified in the different laguages allowed for the Tuneware if you need to distribute this Tuneware to a PC with different language.</source>
        <extracomment>20901</extracomment>
        <translation>Ce bouton remplace le nom standard que Corvane a donné au graphe en le créant par le nom de la variable que vous avez choisi d'afficher dans ce graphe.

Ce nom peut ensuite être modifié dans les différentes langues autorisées pour la Tuneware si vous devez diffuser cette Tuneware sur un PC d'une autre langue.</translation>
    </message>
    <message>
        <source>Select here the variable that the graph will display.
Many characteristics of the graph depend on this variable. So if you change the variable, you will also have to configure again a part of the graph.</source>
        <extracomment>20902</extracomment>
        <translation>Choisissez ici la variable que le graphe affichera.
De nombreuses caractéristiques du graphe dépendent de cette variable. Si vous changez de variable, vous devrez donc configurer à nouveau une partie du graphe.</translation>
    </message>
    <message>
        <source>This is the name that will be displayed in the graph for this variable.
If you modify this name, do it in the different languages allowed for the Tuneware if you need to distribute this Tuneware to a PC with different language.</source>
        <extracomment>20903</extracomment>
        <translation>C'est le nom affiché dans le graphe pour cette variable.
Si vous modifiez ce nom, faites-le dans les différentes langues autorisées pour la Tuneware si vous devez diffuser cette Tuneware sur un PC d'une autre langue.</translation>
    </message>
    <message>
        <source>By clicking on this button, you reset the name of the variable displayed in the graph with the original name of the graph selected variable.</source>
        <extracomment>20904</extracomment>
        <translation>Ce bouton redonne à la variable affichée dans le graphe le nom d'origine de la variable choisie.</translation>
    </message>
    <message>
        <source>This is the unit of the value of the variable displayed by the graph
For example, if this graph displays a temperature, enter the unit 'C°' or 'Celcius degree'. For an engine speed, enter 'rpm'.
This unit should be entered in the different languages allowed for the Tuneware if you need to distribute this Tuneware to a PC with different language.</source>
        <extracomment>20905</extracomment>
        <translation>C'est l'unité de la valeur de la variable affichée par le graphe.
Par exemple, si ce graphe affiche une température, saisissez l'unité '°C' ou 'degré Celsius'. Pour un régime moteur, saisissez 'tr/min'.
Cette unité doit être saisie dans les différentes langues autorisées pour la Tuneware si vous devez diffuser cette Tuneware sur un PC d'une autre langue.</translation>
    </message>
    <message>
        <source>This is the minimum value of the variable below which the display state of the graph will switch to 'Low alarm'.
With the help of the high alarm, you define three ranges of display: low alarm, normal, high alarm.
A different color can be choosen for the different display ranges.
If you do not desire to define a low alarm range, set this value to minimum allowed value.</source>
        <extracomment>20906</extracomment>
        <translation>C'est la valeur minimale de la variable en dessous de laquelle l'affichage du graphe passe à l'état 'Alarme basse'.
Avec l'alarme haute, vous définissez trois plages d'affichage : alarme basse, normale, alarme haute.
Une couleur différente peut être choisie pour chaque plage d'affichage.
Si vous ne souhaitez pas de plage d'alarme basse, réglez cette valeur sur la valeur minimale autorisée.</translation>
    </message>
    <message>
        <source>This is the maximum value of the variable above which the display state of the graph will switch to 'High alarm'.
With the help of the low alarm, you define three ranges of display: low alarm, normal, high alarm.
A different color can be choosen for the different display ranges.
If you do not desire to define a high alarm range, set this value to maximum allowed value.</source>
        <extracomment>20907</extracomment>
        <translation>C'est la valeur maximale de la variable au-dessus de laquelle l'affichage du graphe passe à l'état 'Alarme haute'.
Avec l'alarme basse, vous définissez trois plages d'affichage : alarme basse, normale, alarme haute.
Une couleur différente peut être choisie pour chaque plage d'affichage.
Si vous ne souhaitez pas de plage d'alarme haute, réglez cette valeur sur la valeur maximale autorisée.</translation>
    </message>
    <message>
        <source>Allows to define the hysteresis of output of the low or high alarm state.
This hysteresis is a percentage of the normal display range (between the minimum and maximum before alarm).
For example, if the graph displays an engine temperature and if you have selected 60°C as minimum before low alarm and 100°C as maximum before high alarm, you have defined a 40°C normal range.
To get a 2°C hysteresis, the percentage has to be 5%.</source>
        <extracomment>20908</extracomment>
        <translation>Définit l'hystérésis de sortie de l'état d'alarme basse ou haute.
Cette hystérésis est un pourcentage de la plage d'affichage normale (entre le minimum et le maximum avant alarme).
Par exemple, si le graphe affiche une température moteur et que vous avez choisi 60°C comme minimum avant alarme basse et 100°C comme maximum avant alarme haute, vous avez défini une plage normale de 40°C.
Pour obtenir une hystérésis de 2°C, le pourcentage doit être de 5%.</translation>
    </message>
    <message>
        <source>This is the display color of the graph in low alarm mode, that is when the value of the variable goes down below the minimum allowed value.</source>
        <extracomment>20909</extracomment>
        <translation>C'est la couleur d'affichage du graphe en alarme basse, c'est-à-dire lorsque la valeur de la variable descend sous la valeur minimale autorisée.</translation>
    </message>
    <message>
        <source>This is the display color of the graph in normal mode (without alarm), that is when the value of the variable is between the minimum and the maximum allowed values.</source>
        <extracomment>20910</extracomment>
        <translation>C'est la couleur d'affichage du graphe en mode normal (sans alarme), c'est-à-dire lorsque la valeur de la variable est comprise entre les valeurs minimale et maximale autorisées.</translation>
    </message>
    <message>
        <source>This is the display color of the graph in high alarm mode, that is when the value of the variable goes up above the maximum allowed value.</source>
        <extracomment>20911</extracomment>
        <translation>C'est la couleur d'affichage du graphe en alarme haute, c'est-à-dire lorsque la valeur de la variable monte au-dessus de la valeur maximale autorisée.</translation>
    </message>
    <message>
        <source>This is the minimum value of the variable that will be displayed by the graph.
With the maximum value of display, we define a useful range of variable value.
For example, for an engine temperature, we can select the display range from -30°C (minimum of display) to 130°C (maximum of display).</source>
        <extracomment>20912</extracomment>
        <translation>C'est la valeur minimale de la variable affichée par le graphe.
Avec la valeur maximale d'affichage, on définit une plage utile de valeurs de la variable.
Par exemple, pour une température moteur, on peut choisir une plage d'affichage de -30°C (minimum d'affichage) à 130°C (maximum d'affichage).</translation>
    </message>
    <message>
        <source>This is the maximum value of the variable that will be displayed by the graph.
With the minimum value of display, we define a useful range of variable value.
For example, for an engine temperature, we can select the display range from -30°C (minimum of display) to 130°C (maximum of display).</source>
        <extracomment>20913</extracomment>
        <translation>C'est la valeur maximale de la variable affichée par le graphe.
Avec la valeur minimale d'affichage, on définit une plage utile de valeurs de la variable.
Par exemple, pour une température moteur, on peut choisir une plage d'affichage de -30°C (minimum d'affichage) à 130°C (maximum d'affichage).</translation>
    </message>
    <message>
        <source>This is the value that will be used as display center.
This value must be inside the use ful range of the variable (between the minimum of display and the maximum of display).
For example, for a Lamba sensor on a petrol engine, we can choose a display range from 400 to 1400 thousandths (Lambda 2.5 to 0.7) and set the center value of display to 1000 thousandths (Lambda 1.0).
The bargraph will so show if the engine is rich or lean.</source>
        <extracomment>20914</extracomment>
        <translation>C'est la valeur qui sert de centre d'affichage.
Elle doit se trouver dans la plage utile de la variable (entre le minimum et le maximum d'affichage).
Par exemple, pour une sonde lambda sur un moteur essence, on peut choisir une plage d'affichage de 400 à 1400 millièmes (lambda 2,5 à 0,7) et régler le centre d'affichage à 1000 millièmes (lambda 1,0).
Le bargraphe montrera ainsi si le moteur est riche ou pauvre.</translation>
    </message>
    <message>
        <source>This is the color of the meter background.</source>
        <extracomment>20915</extracomment>
        <translation>C'est la couleur du fond du cadran.</translation>
    </message>
    <message>
        <source>This is the color of the meter labels.</source>
        <extracomment>20916</extracomment>
        <translation>C'est la couleur des graduations du cadran.</translation>
    </message>
    <message>
        <source>This is the color of the meter needle.</source>
        <extracomment>20917</extracomment>
        <translation>C'est la couleur de l'aiguille du cadran.</translation>
    </message>
    <message>
        <source>This is the number of graduations of the graph scale, each graduation owning a label (value of the graduation).
Do not forget that the number of graduation is equal to the number of graduation intervals + 1 because you have to count with the graduation of start.
For example, for a rev-counter staggered from 0 to 8000, if you want a graduation every 1000, you have to require 8 + 1 = 9 graduations.</source>
        <extracomment>20918</extracomment>
        <translation>C'est le nombre de graduations de l'échelle du graphe, chaque graduation portant une étiquette (la valeur de la graduation).
N'oubliez pas que le nombre de graduations est égal au nombre d'intervalles + 1, car il faut compter la graduation de départ.
Par exemple, pour un compte-tours gradué de 0 à 8000, si vous voulez une graduation tous les 1000, il faut demander 8 + 1 = 9 graduations.</translation>
    </message>
    <message>
        <source>This is the minimum value of the variable to light on the Led.
With the maximum value of light on, we define a range in which the Led is light on.</source>
        <extracomment>20923</extracomment>
        <translation>C'est la valeur minimale de la variable qui allume la led.
Avec la valeur maximale d'allumage, on définit une plage dans laquelle la led est allumée.</translation>
    </message>
    <message>
        <source>This is the maximum value of the variable to light on the Led.
With the minimum value of light on, we define a range in which the Led is light on.</source>
        <extracomment>20924</extracomment>
        <translation>C'est la valeur maximale de la variable qui allume la led.
Avec la valeur minimale d'allumage, on définit une plage dans laquelle la led est allumée.</translation>
    </message>
    <message>
        <source>Select the Led that you want to configurate, or suppress or insert Leds with the context menu you get with a right click on a Led tab.</source>
        <extracomment>20925</extracomment>
        <translation>Choisissez la led à configurer, ou supprimez et insérez des leds avec le menu contextuel obtenu par un clic droit sur un onglet de led.</translation>
    </message>
    <message>
        <source>This is the color of the Led when it is lit.</source>
        <extracomment>20926</extracomment>
        <translation>C'est la couleur de la led lorsqu'elle est allumée.</translation>
    </message>
    <message>
        <source>Select the graph direction, weither horizontal or vertical.
You will be allowed to modify the graph direction later if needed.</source>
        <extracomment>20927</extracomment>
        <translation>Choisissez l'orientation du graphe, horizontale ou verticale.
Vous pourrez modifier l'orientation du graphe plus tard si nécessaire.</translation>
    </message>
</context>
</TS>
