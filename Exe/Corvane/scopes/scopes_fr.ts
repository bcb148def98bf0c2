<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the scopes and the engine teeth test -->
<context>
    <name>Corvane</name>
    <message>
        <source>Save scopes history</source>
        <extracomment>17162</extracomment>
        <translation>Enregistrer l&apos;historique des oscilloscopes</translation>
    </message>
    <message>
        <source>Load scopes history</source>
        <extracomment>17163</extracomment>
        <translation>Charger un historique des oscilloscopes</translation>
    </message>
    <message>
        <source>Impossible to open this scopes history, damaged file</source>
        <extracomment>18058</extracomment>
        <translation>Impossible d&apos;ouvrir cet historique des oscilloscopes, fichier endommagé</translation>
    </message>
    <message>
        <source>Impossible to open this scopes history, file version is not known</source>
        <extracomment>18059</extracomment>
        <translation>Impossible d&apos;ouvrir cet historique des oscilloscopes, la version du fichier est inconnue</translation>
    </message>
    <message>
        <source>Impossible to open this scopes history, the number of scopes in the history does not fit with the present number of scopes</source>
        <extracomment>18060</extracomment>
        <translation>Impossible d&apos;ouvrir cet historique des oscilloscopes, le nombre d&apos;oscilloscopes de l&apos;historique ne correspond pas au nombre actuel d&apos;oscilloscopes</translation>
    </message>
    <message>
        <source>Impossible to open this scopes history, some variables displayed by the scopes do not fit with this scopes history</source>
        <extracomment>18061</extracomment>
        <translation>Impossible d&apos;ouvrir cet historique des oscilloscopes, certaines variables affichées par les oscilloscopes ne correspondent pas à cet historique</translation>
    </message>
    <message>
        <source>Impossible to open this scope history, there is more than one scope in this scope history</source>
        <extracomment>18062</extracomment>
        <translation>Impossible d&apos;ouvrir cet historique d&apos;oscilloscope, il contient plus d&apos;un oscilloscope</translation>
    </message>
    <message>
        <source>INACTIVE</source>
        <extracomment>19230</extracomment>
        <translation>INACTIF</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>19231</extracomment>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>19232</extracomment>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Scopes history cannot be saved because some variables displayed by the scopes do not exist.
Repair the scopes of this machine.</source>
        <extracomment>19257</extracomment>
        <translation>L&apos;historique des oscilloscopes ne peut pas être enregistré car certaines variables affichées par les oscilloscopes n&apos;existent pas.
Réparez les oscilloscopes de cette machine.</translation>
    </message>
    <message>
        <source>Scopes history cannot be saved because some scopes are not in History mode.
Retry in a little while.</source>
        <extracomment>19258</extracomment>
        <translation>L&apos;historique des oscilloscopes ne peut pas être enregistré car certains oscilloscopes ne sont pas en mode Historique.
Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Scopes history cannot be loaded because some variables displayed by the scopes do not exist.
Repair the scopes of this machine.</source>
        <extracomment>19529</extracomment>
        <translation>L&apos;historique des oscilloscopes ne peut pas être chargé car certaines variables affichées par les oscilloscopes n&apos;existent pas.
Réparez les oscilloscopes de cette machine.</translation>
    </message>
    <message>
        <source>Scope history cannot be saved because some variables that it displays do not exist.
Repair this scope.</source>
        <extracomment>19530</extracomment>
        <translation>L&apos;historique de l&apos;oscilloscope ne peut pas être enregistré car certaines variables qu&apos;il affiche n&apos;existent pas.
Réparez cet oscilloscope.</translation>
    </message>
    <message>
        <source>Scope history cannot be saved because some scopes are not in History mode.
Retry in a little while.</source>
        <extracomment>19531</extracomment>
        <translation>L&apos;historique de l&apos;oscilloscope ne peut pas être enregistré car certains oscilloscopes ne sont pas en mode Historique.
Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Scope history cannot be loaded because some variables that it displays do not exist.
Repair this scope.</source>
        <extracomment>19532</extracomment>
        <translation>L&apos;historique de l&apos;oscilloscope ne peut pas être chargé car certaines variables qu&apos;il affiche n&apos;existent pas.
Réparez cet oscilloscope.</translation>
    </message>
    <message>
        <source>     OFF</source>
        <extracomment>19235</extracomment>
        <translation>     OFF</translation>
    </message>
    <message>
        <source>      ON</source>
        <extracomment>19236</extracomment>
        <translation>      ON</translation>
    </message>
    <message>
        <source>Engine flywheel</source>
        <extracomment>19540</extracomment>
        <translation>Volant moteur</translation>
    </message>
    <message>
        <source>Auxiliairy phase 1</source>
        <extracomment>19541</extracomment>
        <translation>Phase auxiliaire 1</translation>
    </message>
    <message>
        <source>Auxiliairy phase 2</source>
        <extracomment>19542</extracomment>
        <translation>Phase auxiliaire 2</translation>
    </message>
    <message>
        <source>Auxiliairy phase 3</source>
        <extracomment>19543</extracomment>
        <translation>Phase auxiliaire 3</translation>
    </message>
    <message>
        <source>Auxiliairy phase 4</source>
        <extracomment>19544</extracomment>
        <translation>Phase auxiliaire 4</translation>
    </message>
    <message>
        <source>ENGINE TEETH TESTS</source>
        <extracomment>19553</extracomment>
        <translation>TESTS DE DENTS MOTEUR</translation>
    </message>
    <message>
        <source>Engine teeth tests execution</source>
        <extracomment>19550</extracomment>
        <translation>Exécution des tests de dents moteur</translation>
    </message>
    <message>
        <source>Exit tests</source>
        <extracomment>19551</extracomment>
        <translation>Quitter les tests</translation>
    </message>
    <message>
        <source>IT IS NOT RECOMMENDED to leave this function while waiting for reconfiguration of ECU in test mode.
Unless you have a real problem, switch the ECU back on if you have switched it off, wait for the ECU reconfiguration is complete before exiting this test function.

If you exit now, the ECU will not receive the order of reconfiguration in normal mode and the engine will not start.
If you still want to leave the test function, YOU WILL HAVE TO SWITCH THE ECU ON TWICE.

DO YOU STILL WANT TO LEAVE THE TEST FUNCTION ?</source>
        <extracomment>19560</extracomment>
        <translation>IL EST DECONSEILLE de quitter cette fonction pendant l&apos;attente de la reconfiguration du calculateur en mode test.
Sauf problème réel, remettez le calculateur sous tension si vous l&apos;avez coupé, et attendez la fin de sa reconfiguration avant de quitter cette fonction de test.

Si vous quittez maintenant, le calculateur ne recevra pas l&apos;ordre de reconfiguration en mode normal et le moteur ne démarrera pas.
Si vous voulez quand même quitter la fonction de test, VOUS DEVREZ METTRE LE CALCULATEUR SOUS TENSION DEUX FOIS.

VOULEZ-VOUS QUAND MEME QUITTER LA FONCTION DE TEST ?</translation>
    </message>
    <message>
        <source>WAITING FOR THE RECONFIGURATION OF THE ECU</source>
        <extracomment>1577</extracomment>
        <translation>ATTENTE DE LA RECONFIGURATION DU CALCULATEUR</translation>
    </message>
    <message>
        <source>Teeth tests scope editing</source>
        <extracomment>19552</extracomment>
        <translation>Edition de l&apos;oscilloscope des tests de dents</translation>
    </message>
    <message>
        <source>Graph design</source>
        <extracomment>1578</extracomment>
        <translation>Présentation du graphe</translation>
    </message>
    <message>
        <source>Time scope in 100 miiliseconds</source>
        <extracomment>1583</extracomment>
        <translation>Base de temps en 100 millisecondes</translation>
    </message>
    <message>
        <source>Select the variable color</source>
        <extracomment>1587</extracomment>
        <translation>Choisir la couleur de la variable</translation>
    </message>
    <message>
        <source>Mono scope editing</source>
        <extracomment>20700</extracomment>
        <translation>Édition de l&apos;oscilloscope mono</translation>
    </message>
    <message>
        <source>Multi scope editing</source>
        <extracomment>20701</extracomment>
        <translation>Édition de l&apos;oscilloscope multi</translation>
    </message>
    <message>
        <source>Lower value displayed by the graph (from first variable)</source>
        <extracomment>20702</extracomment>
        <translation>Valeur basse affichée par le graphe (de la première variable)</translation>
    </message>
    <message>
        <source>Higher value displayed by the graph (from first variable)</source>
        <extracomment>20703</extracomment>
        <translation>Valeur haute affichée par le graphe (de la première variable)</translation>
    </message>
    <message>
        <source>Lower value displayed by the variable</source>
        <extracomment>20704</extracomment>
        <translation>Valeur basse affichée par la variable</translation>
    </message>
    <message>
        <source>Higher value displayed by the variable</source>
        <extracomment>20705</extracomment>
        <translation>Valeur haute affichée par la variable</translation>
    </message>
    <message>
        <source>Mixed scope</source>
        <extracomment>20706</extracomment>
        <translation>Oscilloscope mixte</translation>
    </message>
    <message>
        <source>Stacked scope</source>
        <extracomment>20707</extracomment>
        <translation>Oscilloscope empilé</translation>
    </message>
    <message>
        <source>Time scale</source>
        <extracomment>20708</extracomment>
        <translation>Échelle de temps</translation>
    </message>
    <message>
        <source>Time scope (seconds)</source>
        <extracomment>20709</extracomment>
        <translation>Échelle de temps (secondes)</translation>
    </message>
    <message>
        <source>Number of time graduations</source>
        <extracomment>20710</extracomment>
        <translation>Nombre de graduations de temps</translation>
    </message>
    <message>
        <source>Number of variables</source>
        <extracomment>20711</extracomment>
        <translation>Nombre de variables</translation>
    </message>
    <message>
        <source>Variables</source>
        <extracomment>20712</extracomment>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Graph type</source>
        <extracomment>20713</extracomment>
        <translation>Type de graphe</translation>
    </message>
    <message>
        <source>Variable color</source>
        <extracomment>20714</extracomment>
        <translation>Couleur de la variable</translation>
    </message>
    <message>
        <source>Display range</source>
        <extracomment>20715</extracomment>
        <translation>Plage d&apos;affichage</translation>
    </message>
    <message>
        <source>Variable</source>
        <extracomment>19233</extracomment>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Insert variable before</source>
        <extracomment>17033</extracomment>
        <translation>Insérer une variable avant</translation>
    </message>
    <message>
        <source>Insert variable behind</source>
        <extracomment>17034</extracomment>
        <translation>Insérer une variable après</translation>
    </message>
    <message>
        <source>Suppress variable</source>
        <extracomment>17035</extracomment>
        <translation>Supprimer la variable</translation>
    </message>
    <message>
        <source>There cannot be more than 10 time graduations per second.
Increase the time scope or decrease the number of time graduations</source>
        <extracomment>19253</extracomment>
        <translation>Il ne peut pas y avoir plus de 10 graduations de temps par seconde.
Augmentez l&apos;échelle de temps ou diminuez le nombre de graduations de temps</translation>
    </message>
    <message>
        <source>This is the color of the variable trace.</source>
        <extracomment>20919</extracomment>
        <translation>C&apos;est la couleur de la trace de la variable.</translation>
    </message>
    <message>
        <source>Select the variable that you want to configurate, or suppress or insert variables with the context menu you get with a right click on a variable tab.</source>
        <extracomment>20920</extracomment>
        <translation>Sélectionnez la variable que vous voulez configurer, ou supprimez ou insérez des variables avec le menu contextuel obtenu par un clic droit sur un onglet de variable.</translation>
    </message>
    <message>
        <source>This is the number of graduations of the graph time scale.
Do not forget that the number of graduation is equal to the number of graduation intervals + 1 because you have to count with the graduation of start.
There cannot be more than 10 time graduations per second.</source>
        <extracomment>20921</extracomment>
        <translation>C&apos;est le nombre de graduations de l&apos;échelle de temps du graphe.
N&apos;oubliez pas que le nombre de graduations est égal au nombre d&apos;intervalles de graduation + 1, car il faut compter la graduation de départ.
Il ne peut pas y avoir plus de 10 graduations de temps par seconde.</translation>
    </message>
    <message>
        <source>This is the time length of the trace of the variales on the scope, in seconds.
For example, a 10 seconds time scope allows to see on the scope screen the 10 last seconds of the values.
Note that it is possible in more with the &apos;History&apos; button of the scope to go back in the time to see the last minute of trace.</source>
        <extracomment>20922</extracomment>
        <translation>C&apos;est la durée de la trace des variables sur l&apos;oscilloscope, en secondes.
Par exemple, une échelle de temps de 10 secondes permet de voir à l&apos;écran de l&apos;oscilloscope les 10 dernières secondes des valeurs.
Notez qu&apos;il est de plus possible, avec le bouton &apos;Historique&apos; de l&apos;oscilloscope, de remonter dans le temps pour voir la dernière minute de trace.</translation>
    </message>
    <message>
        <source>Select the graph type, mixed or stacked.
- Mixed: all the variables share the display area.
- Stacked: each variable has its own display area.
You will be allowed to modify the graph type later if needed.</source>
        <extracomment>20928</extracomment>
        <translation>Sélectionnez le type de graphe, mixte ou empilé.
- Mixte : toutes les variables partagent la zone d&apos;affichage.
- Empilé : chaque variable a sa propre zone d&apos;affichage.
Vous pourrez modifier le type de graphe plus tard si nécessaire.</translation>
    </message>
</context>
</TS>
