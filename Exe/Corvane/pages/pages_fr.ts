<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the data pages and the map editor -->
<context>
    <name>Corvane</name>
    <message>
        <source>Modifier input</source>
        <extracomment>7100</extracomment>
        <translation>Saisie du modificateur</translation>
    </message>
    <message>
        <source>Modifier</source>
        <extracomment>7101</extracomment>
        <translation>Modificateur</translation>
    </message>
    <message>
        <source>Modification type</source>
        <extracomment>7102</extracomment>
        <translation>Type de modification</translation>
    </message>
    <message>
        <source> Multiplication</source>
        <extracomment>7103</extracomment>
        <translation> Multiplication</translation>
    </message>
    <message>
        <source> Addition</source>
        <extracomment>7104</extracomment>
        <translation> Addition</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>7107</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>7108</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <extracomment>7109</extracomment>
        <translation>Entrez un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Tick a page of a machine in the tree to open it here.</source>
        <extracomment>7110</extracomment>
        <translation>Cochez une page d&apos;une machine dans l&apos;arbre pour l&apos;ouvrir ici.</translation>
    </message>
    <message>
        <source>Tuneware not defined</source>
        <extracomment>16810</extracomment>
        <translation>Tuneware non défini</translation>
    </message>
    <message>
        <source>DashBoard</source>
        <extracomment>16811</extracomment>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Reinitialize the data to its initial value ?</source>
        <extracomment>17109</extracomment>
        <translation>Réinitialiser la donnée à sa valeur initiale ?</translation>
    </message>
    <message>
        <source>Machine state : </source>
        <extracomment>17200</extracomment>
        <translation>Etat machine : </translation>
    </message>
    <message>
        <source>Multiplication coefficient value</source>
        <extracomment>17610</extracomment>
        <translation>Valeur du coefficient multiplicateur</translation>
    </message>
    <message>
        <source>Signed addition offset value</source>
        <extracomment>17611</extracomment>
        <translation>Valeur signée du décalage à ajouter</translation>
    </message>
    <message>
        <source>The cursor has to be set in one of the two scales
The operation will be done on the cursor start position</source>
        <extracomment>18050</extracomment>
        <translation>Le curseur doit être placé dans l&apos;une des deux échelles
L&apos;opération sera faite à la position de départ du curseur</translation>
    </message>
    <message>
        <source>Impossible to interpolate
The ECU interpolation mode on this map does not allow this operation</source>
        <extracomment>18051</extracomment>
        <translation>Interpolation impossible
Le mode d&apos;interpolation du calculateur sur cette cartographie n&apos;autorise pas cette opération</translation>
    </message>
    <message>
        <source>Impossible to interpolate
The lines scale values are not growing</source>
        <extracomment>18052</extracomment>
        <translation>Interpolation impossible
Les valeurs de l&apos;échelle des lignes ne sont pas croissantes</translation>
    </message>
    <message>
        <source>Impossible to interpolate
The columns scale values are not growing</source>
        <extracomment>18053</extracomment>
        <translation>Interpolation impossible
Les valeurs de l&apos;échelle des colonnes ne sont pas croissantes</translation>
    </message>
    <message>
        <source>Impossible to interpolate
The map must have at least two lines in more than the number of lines of the cursor</source>
        <extracomment>18054</extracomment>
        <translation>Interpolation impossible
La cartographie doit avoir au moins deux lignes de plus que le curseur</translation>
    </message>
    <message>
        <source>Impossible to interpolate
The map must have at least two columns in more than the number of columns of the cursor</source>
        <extracomment>18055</extracomment>
        <translation>Interpolation impossible
La cartographie doit avoir au moins deux colonnes de plus que le curseur</translation>
    </message>
    <message>
        <source>The entered multiplier coefficient is not an acceptable numeric value.
The entered value must be of the form 0.334567</source>
        <extracomment>18056</extracomment>
        <translation>Le coefficient multiplicateur saisi n&apos;est pas une valeur numérique acceptable.
La valeur saisie doit être de la forme 0.334567</translation>
    </message>
    <message>
        <source>The entered offset to add is not an acceptable numeric value.
The signed entered value must be of the form +10.35 with a sign &apos;+&apos; or &apos;-&apos;</source>
        <extracomment>18057</extracomment>
        <translation>Le décalage à ajouter saisi n&apos;est pas une valeur numérique acceptable.
La valeur signée saisie doit être de la forme +10.35 avec un signe &apos;+&apos; ou &apos;-&apos;</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>19001</extracomment>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>19002</extracomment>
        <translation>Etat</translation>
    </message>
    <message>
        <source>Address</source>
        <extracomment>19010</extracomment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>LINE SCALE</source>
        <extracomment>19011</extracomment>
        <translation>ECHELLE DES LIGNES</translation>
    </message>
    <message>
        <source>COLUMN SCALE</source>
        <extracomment>19012</extracomment>
        <translation>ECHELLE DES COLONNES</translation>
    </message>
    <message>
        <source>Not defined</source>
        <extracomment>19015</extracomment>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Machine new transmission ID (from 33 to 1022)</source>
        <extracomment>19024</extracomment>
        <translation>Nouvel identifiant de transmission de la machine (de 33 à 1022)</translation>
    </message>
    <message>
        <source>Input the coeffcient by which you will multiply the value or the values selected by the modification cursor (yellow). This coefficient is a numeric value and accepts decimals, for example 0.334567</source>
        <extracomment>20110</extracomment>
        <translation>Saisissez le coefficient par lequel multiplier la valeur ou les valeurs sélectionnées par le curseur de modification (jaune). Ce coefficient est une valeur numérique et accepte les décimales, par exemple 0.334567</translation>
    </message>
    <message>
        <source>Input the offset by which you will modify the value or the values selected by the modification cursor (yellow). This offset is a signed numeric value and accepts decimals, for example +10.35 with a sign &apos;+&apos; or &apos;-&apos;</source>
        <extracomment>20111</extracomment>
        <translation>Saisissez le décalage à appliquer à la valeur ou aux valeurs sélectionnées par le curseur de modification (jaune). Ce décalage est une valeur numérique signée et accepte les décimales, par exemple +10.35 avec un signe &apos;+&apos; ou &apos;-&apos;</translation>
    </message>
    <message>
        <source>VALIDATE:
The edited map replaces the map, and the change is sent to the machine.</source>
        <extracomment>20200</extracomment>
        <translation>VALIDER :
La cartographie éditée remplace la cartographie, et la modification est envoyée à la machine.</translation>
    </message>
    <message>
        <source>CANCEL:
The editor closes; every change made in it is dropped.</source>
        <extracomment>20201</extracomment>
        <translation>ANNULER :
L&apos;éditeur se ferme ; toutes les modifications qui y ont été faites sont abandonnées.</translation>
    </message>
    <message>
        <source>INSERT BEFORE:
With the cursor in a scale, a line or a column is inserted before the cursor&apos;s start position. Its cells take the map&apos;s minimum.</source>
        <extracomment>20202</extracomment>
        <translation>INSERER AVANT :
Avec le curseur dans une échelle, une ligne ou une colonne est insérée avant la position de départ du curseur. Ses cellules prennent le minimum de la cartographie.</translation>
    </message>
    <message>
        <source>INSERT AFTER:
With the cursor in a scale, a line or a column is inserted after the cursor&apos;s start position. Its cells take the map&apos;s minimum.</source>
        <extracomment>20203</extracomment>
        <translation>INSERER APRES :
Avec le curseur dans une échelle, une ligne ou une colonne est insérée après la position de départ du curseur. Ses cellules prennent le minimum de la cartographie.</translation>
    </message>
    <message>
        <source>SUPPRESS:
With the cursor in a scale, the line or the column at the cursor&apos;s start position is deleted. The last line and the last column stay.</source>
        <extracomment>20204</extracomment>
        <translation>SUPPRIMER :
Avec le curseur dans une échelle, la ligne ou la colonne à la position de départ du curseur est supprimée. La dernière ligne et la dernière colonne restent.</translation>
    </message>
    <message>
        <source>INTERPOLATION:
The lines or columns under the cursor are filled linearly from their neighbours, or extrapolated at the ends of the map. Cancel last interpolation takes the last one back.</source>
        <extracomment>20205</extracomment>
        <translation>INTERPOLATION :
Les lignes ou colonnes sous le curseur sont remplies linéairement à partir de leurs voisines, ou extrapolées aux bords de la cartographie. Annuler la dernière interpolation revient sur la dernière.</translation>
    </message>
    <message>
        <source>ECU INTERPOLATION TYPE:
Chooses how the engine control unit evaluates the map between and beyond its scale break points.</source>
        <extracomment>20206</extracomment>
        <translation>TYPE D&apos;INTERPOLATION CALCULATEUR :
Choisit comment le calculateur évalue la cartographie entre ses points d&apos;échelle et au-delà.</translation>
    </message>
    <message>
        <source>HYSTERESIS METHOD:
No interpolation is done. The map data values are used as ON-OFF values by the ECU : 0 values are &apos;off&apos;, non 0 values are &apos;on&apos;.
This allow to set hysteresis between ON and OFF states by well placing break-points in the scales.</source>
        <extracomment>20300</extracomment>
        <translation>METHODE HYSTERESIS :
Aucune interpolation n&apos;est faite. Les valeurs de la cartographie sont utilisées en tout ou rien par le calculateur : les valeurs 0 sont &apos;off&apos;, les valeurs non nulles sont &apos;on&apos;.
Cela permet de régler une hystérésis entre les états ON et OFF en plaçant bien les points des échelles.</translation>
    </message>
    <message>
        <source>STANDARD METHOD:
The interpolation is stopped at the scales limits.
If an input value overpasses the scale limit (more than the greater scale value or less than the lower scale value), the resul of the map calculation is the data value corresponding to this scale limit.</source>
        <extracomment>20301</extracomment>
        <translation>METHODE STANDARD :
L&apos;interpolation s&apos;arrête aux limites des échelles.
Si une valeur d&apos;entrée dépasse la limite de l&apos;échelle (au-dessus de la plus grande valeur ou au-dessous de la plus petite), le résultat du calcul de la cartographie est la valeur correspondant à cette limite d&apos;échelle.</translation>
    </message>
    <message>
        <source>PROLONGED METHOD:
The interpolation is done inside the the scales limits and an extrapolation outside them.
If an input value overpasses the scale limit (more than the greater scale value or less than the lower scale value), the resul of the map calculation is the extrapolated value with the last slope (calculated from the two last scale values).</source>
        <extracomment>20302</extracomment>
        <translation>METHODE PROLONGEE :
L&apos;interpolation est faite entre les limites des échelles et une extrapolation au-delà.
Si une valeur d&apos;entrée dépasse la limite de l&apos;échelle (au-dessus de la plus grande valeur ou au-dessous de la plus petite), le résultat du calcul de la cartographie est la valeur extrapolée avec la dernière pente (calculée sur les deux dernières valeurs de l&apos;échelle).</translation>
    </message>
    <message>
        <source>TRUNCATED METHOD:
No interpolation is done. The scale values are stairs steps.
If the input value is between to scales break points values, it is bound to the less one.</source>
        <extracomment>20303</extracomment>
        <translation>METHODE TRONQUEE :
Aucune interpolation n&apos;est faite. Les valeurs de l&apos;échelle sont des marches d&apos;escalier.
Si la valeur d&apos;entrée est entre deux points de l&apos;échelle, elle est ramenée au plus petit.</translation>
    </message>
    <message>
        <source>MAJORATED METHOD:
No interpolation is done. The scale values are stairs steps.
If the input value is between to scales break points values, it is bound to the greater one.</source>
        <extracomment>20304</extracomment>
        <translation>METHODE MAJOREE :
Aucune interpolation n&apos;est faite. Les valeurs de l&apos;échelle sont des marches d&apos;escalier.
Si la valeur d&apos;entrée est entre deux points de l&apos;échelle, elle est ramenée au plus grand.</translation>
    </message>
    <message>
        <source>Edition cartographique</source>
        <extracomment>20210</extracomment>
        <translation>Edition cartographique</translation>
    </message>
    <message>
        <source>Validate</source>
        <extracomment>20211</extracomment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Insert before</source>
        <extracomment>20213</extracomment>
        <translation>Insérer avant</translation>
    </message>
    <message>
        <source>Insert after</source>
        <extracomment>20214</extracomment>
        <translation>Insérer après</translation>
    </message>
    <message>
        <source>Suppress</source>
        <extracomment>20215</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Interpolate lines</source>
        <extracomment>20216</extracomment>
        <translation>Interpoler les lignes</translation>
    </message>
    <message>
        <source>Interpolate columns</source>
        <extracomment>20217</extracomment>
        <translation>Interpoler les colonnes</translation>
    </message>
    <message>
        <source>Cancel last interpolation</source>
        <extracomment>20218</extracomment>
        <translation>Annuler la dernière interpolation</translation>
    </message>
    <message>
        <source>ECU interpolation type</source>
        <extracomment>20219</extracomment>
        <translation>Type d&apos;interpolation calculateur</translation>
    </message>
    <message>
        <source>Data name</source>
        <extracomment>20310</extracomment>
        <translation>Nom de la donnée</translation>
    </message>
    <message>
        <source>Hysteresis input on lines and columns (no interpolation)</source>
        <extracomment>20311</extracomment>
        <translation>Entrée à hystérésis sur lignes et colonnes (sans interpolation)</translation>
    </message>
    <message>
        <source>VERTICAL INTERPOLATION (lines scale)</source>
        <extracomment>20312</extracomment>
        <translation>INTERPOLATION VERTICALE (échelle des lignes)</translation>
    </message>
    <message>
        <source>HORIZONTAL INTERPOLATION (columns scale)</source>
        <extracomment>20313</extracomment>
        <translation>INTERPOLATION HORIZONTALE (échelle des colonnes)</translation>
    </message>
    <message>
        <source>Standard interpolation (stops at scale boundaries)</source>
        <extracomment>20314</extracomment>
        <translation>Interpolation standard (arrêtée aux limites des échelles)</translation>
    </message>
    <message>
        <source>Prolonged interpolation (extrapolation out of scale boundaries)</source>
        <extracomment>20315</extracomment>
        <translation>Interpolation prolongée (extrapolation hors des limites des échelles)</translation>
    </message>
    <message>
        <source>Truncated input (no interpolation)</source>
        <extracomment>20316</extracomment>
        <translation>Entrée tronquée (sans interpolation)</translation>
    </message>
    <message>
        <source>Increased input (no interpolation)</source>
        <extracomment>20317</extracomment>
        <translation>Entrée majorée (sans interpolation)</translation>
    </message>
</context>
</TS>
