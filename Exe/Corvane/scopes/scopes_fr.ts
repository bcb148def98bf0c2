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
</context>
</TS>
