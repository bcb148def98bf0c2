<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the data items -->
<context>
    <name>Corvane</name>
    <message>
        <source>No error</source>
        <extracomment>16820</extracomment>
        <translation>Pas d&apos;erreur</translation>
    </message>
    <message>
        <source>Blackout</source>
        <extracomment>16821</extracomment>
        <translation>Coupure</translation>
    </message>
    <message>
        <source>Short circuit</source>
        <extracomment>16822</extracomment>
        <translation>Court-circuit</translation>
    </message>
    <message>
        <source>Blackout and short circuit</source>
        <extracomment>16823</extracomment>
        <translation>Coupure et court-circuit</translation>
    </message>
    <message>
        <source>Intermittent error</source>
        <extracomment>16824</extracomment>
        <translation>Erreur intermittente</translation>
    </message>
    <message>
        <source>Intermittent blackout</source>
        <extracomment>16825</extracomment>
        <translation>Coupure intermittente</translation>
    </message>
    <message>
        <source>intermittent short circuit</source>
        <extracomment>16826</extracomment>
        <translation>court-circuit intermittent</translation>
    </message>
    <message>
        <source>Intermittent blackout and short circuit</source>
        <extracomment>16827</extracomment>
        <translation>Coupure et court-circuit intermittents</translation>
    </message>
    <message>
        <source>Repeted error</source>
        <extracomment>16828</extracomment>
        <translation>Erreur répétée</translation>
    </message>
    <message>
        <source>Repeted blackout</source>
        <extracomment>16829</extracomment>
        <translation>Coupure répétée</translation>
    </message>
    <message>
        <source>Repeted short circuit</source>
        <extracomment>16830</extracomment>
        <translation>Court-circuit répété</translation>
    </message>
    <message>
        <source>Repeted blackout and short circuit</source>
        <extracomment>16831</extracomment>
        <translation>Coupure et court-circuit répétés</translation>
    </message>
    <message>
        <source>Repeted intermittent error</source>
        <extracomment>16832</extracomment>
        <translation>Erreur intermittente répétée</translation>
    </message>
    <message>
        <source>Repeted intermittent blackout</source>
        <extracomment>16833</extracomment>
        <translation>Coupure intermittente répétée</translation>
    </message>
    <message>
        <source>Repeted intemittent short circuit</source>
        <extracomment>16834</extracomment>
        <translation>Court-circuit intermittent répété</translation>
    </message>
    <message>
        <source>Repeted intermittent blackout and short circuit</source>
        <extracomment>16835</extracomment>
        <translation>Coupure et court-circuit intermittents répétés</translation>
    </message>
    <message>
        <source>Input loss</source>
        <extracomment>16836</extracomment>
        <translation>Perte d&apos;entrée</translation>
    </message>
    <message>
        <source>Input loss and blackout</source>
        <extracomment>16837</extracomment>
        <translation>Perte d&apos;entrée et coupure</translation>
    </message>
    <message>
        <source>Input loss and short circuit</source>
        <extracomment>16838</extracomment>
        <translation>Perte d&apos;entrée et court-circuit</translation>
    </message>
    <message>
        <source>Input loss, blackout and short circuit</source>
        <extracomment>16839</extracomment>
        <translation>Perte d&apos;entrée, coupure et court-circuit</translation>
    </message>
    <message>
        <source>Intermittent input loss</source>
        <extracomment>16840</extracomment>
        <translation>Perte d&apos;entrée intermittente</translation>
    </message>
    <message>
        <source>Intermittent input loss and blackout</source>
        <extracomment>16841</extracomment>
        <translation>Perte d&apos;entrée intermittente et coupure</translation>
    </message>
    <message>
        <source>Intermittent input loss and short circuit</source>
        <extracomment>16842</extracomment>
        <translation>Perte d&apos;entrée intermittente et court-circuit</translation>
    </message>
    <message>
        <source>Intermittent input loss, blackout and short circuit</source>
        <extracomment>16843</extracomment>
        <translation>Perte d&apos;entrée intermittente, coupure et court-circuit</translation>
    </message>
    <message>
        <source>Standard interpolation</source>
        <extracomment>17600</extracomment>
        <translation>Interpolation standard</translation>
    </message>
    <message>
        <source>Without interpolation, trucated input</source>
        <extracomment>17601</extracomment>
        <translation>Sans interpolation, entrée tronquée</translation>
    </message>
    <message>
        <source>Without interpolation, increased intput</source>
        <extracomment>17602</extracomment>
        <translation>Sans interpolation, entrée majorée</translation>
    </message>
    <message>
        <source>Prolongated interpolation</source>
        <extracomment>17603</extracomment>
        <translation>Interpolation prolongée</translation>
    </message>
    <message>
        <source>Without interpolation, hysteresis input</source>
        <extracomment>17604</extracomment>
        <translation>Sans interpolation, entrée à hystérésis</translation>
    </message>
    <message>
        <source>Incorrect table
Impossible to load it</source>
        <extracomment>18014</extracomment>
        <translation>Table incorrecte
Impossible de la charger</translation>
    </message>
    <message>
        <source>Incorrect map
Impossible to load it</source>
        <extracomment>18015</extracomment>
        <translation>Cartographie incorrecte
Impossible de la charger</translation>
    </message>
    <message>
        <source>Impossible to save this data, its value is not initialized</source>
        <extracomment>18025</extracomment>
        <translation>Impossible d&apos;enregistrer cette donnée, sa valeur n&apos;est pas initialisée</translation>
    </message>
    <message>
        <source>Inj.Time</source>
        <extracomment>19040</extracomment>
        <translation>T.Inj.</translation>
    </message>
    <message>
        <source>Inj.°   </source>
        <extracomment>19041</extracomment>
        <translation>Inj.°   </translation>
    </message>
    <message>
        <source> (Time)</source>
        <extracomment>19042</extracomment>
        <translation> (Temps)</translation>
    </message>
    <message>
        <source> (-°)</source>
        <extracomment>19043</extracomment>
        <translation> (-°)</translation>
    </message>
    <message>
        <source>Richness</source>
        <extracomment>19044</extracomment>
        <translation>Richesse</translation>
    </message>
    <message>
        <source>Lambda</source>
        <extracomment>19045</extracomment>
        <translation>Lambda</translation>
    </message>
    <message>
        <source> (Rich)</source>
        <extracomment>19046</extracomment>
        <translation> (Rich)</translation>
    </message>
    <message>
        <source> (Lambda)</source>
        <extracomment>19047</extracomment>
        <translation> (Lambda)</translation>
    </message>
    <message>
        <source>Ric\    </source>
        <extracomment>19048</extracomment>
        <translation>Ric\    </translation>
    </message>
    <message>
        <source>Ric\Ric </source>
        <extracomment>19049</extracomment>
        <translation>Ric\Ric </translation>
    </message>
    <message>
        <source>   \Ric </source>
        <extracomment>19050</extracomment>
        <translation>   \Ric </translation>
    </message>
    <message>
        <source>Lam\    </source>
        <extracomment>19051</extracomment>
        <translation>Lam\    </translation>
    </message>
    <message>
        <source>Lam\Lam </source>
        <extracomment>19052</extracomment>
        <translation>Lam\Lam </translation>
    </message>
    <message>
        <source>   \Lam </source>
        <extracomment>19053</extracomment>
        <translation>   \Lam </translation>
    </message>
    <message>
        <source>Multiple data buffer or map</source>
        <extracomment>16850</extracomment>
        <translation>Tampon de données multiple ou cartographie</translation>
    </message>
    <message>
        <source>Simple data</source>
        <extracomment>16851</extracomment>
        <translation>Donnée simple</translation>
    </message>
    <message>
        <source>Diagnostic memorization</source>
        <extracomment>16852</extracomment>
        <translation>Mémorisation du diagnostic</translation>
    </message>
    <message>
        <source>No diagnostic memorization</source>
        <extracomment>16853</extracomment>
        <translation>Pas de mémorisation du diagnostic</translation>
    </message>
    <message>
        <source>Value memorization</source>
        <extracomment>16854</extracomment>
        <translation>Mémorisation de la valeur</translation>
    </message>
    <message>
        <source>No value memorization</source>
        <extracomment>16855</extracomment>
        <translation>Pas de mémorisation de la valeur</translation>
    </message>
    <message>
        <source>Size modification allowed</source>
        <extracomment>16856</extracomment>
        <translation>Modification de taille autorisée</translation>
    </message>
    <message>
        <source>Size modification not allowed</source>
        <extracomment>16857</extracomment>
        <translation>Modification de taille interdite</translation>
    </message>
    <message>
        <source>Value reception allowed</source>
        <extracomment>16858</extracomment>
        <translation>Réception de la valeur autorisée</translation>
    </message>
    <message>
        <source>Value reception not allowed</source>
        <extracomment>16859</extracomment>
        <translation>Réception de la valeur interdite</translation>
    </message>
    <message>
        <source>Value emission allowed</source>
        <extracomment>16860</extracomment>
        <translation>Émission de la valeur autorisée</translation>
    </message>
    <message>
        <source>Value emission not allowed</source>
        <extracomment>16861</extracomment>
        <translation>Émission de la valeur interdite</translation>
    </message>
    <message>
        <source>Automatic value reception</source>
        <extracomment>16862</extracomment>
        <translation>Réception automatique de la valeur</translation>
    </message>
    <message>
        <source>Non automatic value rececption</source>
        <extracomment>16863</extracomment>
        <translation>Réception non automatique de la valeur</translation>
    </message>
    <message>
        <source>Automatic value emission</source>
        <extracomment>16864</extracomment>
        <translation>Émission automatique de la valeur</translation>
    </message>
    <message>
        <source>Non automatic value emission</source>
        <extracomment>16865</extracomment>
        <translation>Émission non automatique de la valeur</translation>
    </message>
    <message>
        <source>Not defined</source>
        <extracomment>16866</extracomment>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Present working invalid</source>
        <extracomment>16867</extracomment>
        <translation>Fonctionnement actuel invalide</translation>
    </message>
    <message>
        <source>Present working valid</source>
        <extracomment>16868</extracomment>
        <translation>Fonctionnement actuel valide</translation>
    </message>
</context>
</TS>
