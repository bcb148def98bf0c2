<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the application shell -->
<context>
    <name>Corvane</name>
    <message>
        <source>About Corvane</source>
        <extracomment>101</extracomment>
        <translation>A propos de Corvane</translation>
    </message>
    <message>
        <source>Corvane Version </source>
        <extracomment>102</extracomment>
        <translation>Corvane Version </translation>
    </message>
    <message>
        <source>Click on logo to launch web site</source>
        <extracomment>1051</extracomment>
        <translation>Cliquer sur le logo pour ouvrir le site web</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>104</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>105</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>106</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Corvane...</source>
        <extracomment>107</extracomment>
        <translation>&amp;A propos de Corvane...</translation>
    </message>
    <message>
        <source>CAP</source>
        <extracomment>108</extracomment>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <extracomment>109</extracomment>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <extracomment>110</extracomment>
        <translation>DEF</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>111</extracomment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Corvane

Corvane
Corvane Files (*.CrvTwr)
.CrvTwr
Corvane.Document
Corvane.Document</source>
        <extracomment>128</extracomment>
        <translation>Corvane

Corvane
Fichiers Corvane (*.CrvTwr)
.CrvTwr
Corvane.Document
Corvane.Document</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <extracomment>114</extracomment>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Transmission channel selection</source>
        <extracomment>115</extracomment>
        <translation>Choix du canal de transmission</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <extracomment>116</extracomment>
        <translation>Ports série</translation>
    </message>
    <message>
        <source>USB ports</source>
        <extracomment>117</extracomment>
        <translation>Ports USB</translation>
    </message>
    <message>
        <source>USB-CAN</source>
        <extracomment>118</extracomment>
        <translation>USB-CAN</translation>
    </message>
    <message>
        <source>USB-FTDI</source>
        <extracomment>119</extracomment>
        <translation>USB-FTDI</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>120</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>CORVNET</source>
        <extracomment>16800</extracomment>
        <translation>CORVNET</translation>
    </message>
    <message>
        <source>Unknown machine state, contact Halver for a Corvane upgrade : State</source>
        <extracomment>17205</extracomment>
        <translation>Etat machine inconnu, contactez Halver pour une mise à jour de Corvane : Etat</translation>
    </message>
    <message>
        <source>Modifiying machine identifier</source>
        <extracomment>17206</extracomment>
        <translation>Modification de l&apos;identifiant machine</translation>
    </message>
    <message>
        <source>Nominal working</source>
        <extracomment>17210</extracomment>
        <translation>Marche nominale</translation>
    </message>
    <message>
        <source>Past watch-dog reset error</source>
        <extracomment>17211</extracomment>
        <translation>Erreur passée de reset par chien de garde</translation>
    </message>
    <message>
        <source>Not enouth memory to execute the application software</source>
        <extracomment>17212</extracomment>
        <translation>Pas assez de mémoire pour exécuter le logiciel d&apos;application</translation>
    </message>
    <message>
        <source>Application software zone not valid</source>
        <extracomment>17213</extracomment>
        <translation>Zone du logiciel d&apos;application non valide</translation>
    </message>
    <message>
        <source>Application software-data not compatible (software ID)</source>
        <extracomment>17214</extracomment>
        <translation>Logiciel et données d&apos;application non compatibles (identifiant logiciel)</translation>
    </message>
    <message>
        <source>Application group not valide</source>
        <extracomment>17215</extracomment>
        <translation>Groupe d&apos;application non valide</translation>
    </message>
    <message>
        <source>Application software not executable : error in multiple datas</source>
        <extracomment>17216</extracomment>
        <translation>Logiciel d&apos;application non exécutable : erreur sur plusieurs données</translation>
    </message>
    <message>
        <source>Application data not valid</source>
        <extracomment>17217</extracomment>
        <translation>Données d&apos;application non valides</translation>
    </message>
    <message>
        <source>Application firmware data identifier not valid</source>
        <extracomment>17218</extracomment>
        <translation>Identifiant firmware des données d&apos;application non valide</translation>
    </message>
    <message>
        <source>Application data is corrupted</source>
        <extracomment>17219</extracomment>
        <translation>Les données d&apos;application sont corrompues</translation>
    </message>
    <message>
        <source>Application data is missing</source>
        <extracomment>17220</extracomment>
        <translation>Les données d&apos;application sont absentes</translation>
    </message>
    <message>
        <source>Application software not valid</source>
        <extracomment>17221</extracomment>
        <translation>Logiciel d&apos;application non valide</translation>
    </message>
    <message>
        <source>Application software langage identifier not valid</source>
        <extracomment>17222</extracomment>
        <translation>Identifiant de langage du logiciel d&apos;application non valide</translation>
    </message>
    <message>
        <source>Application software system identifier not valid</source>
        <extracomment>17223</extracomment>
        <translation>Identifiant système du logiciel d&apos;application non valide</translation>
    </message>
    <message>
        <source>Application software firmware identifier not valid</source>
        <extracomment>17224</extracomment>
        <translation>Identifiant firmware du logiciel d&apos;application non valide</translation>
    </message>
    <message>
        <source>Application software is corrupted</source>
        <extracomment>17225</extracomment>
        <translation>Le logiciel d&apos;application est corrompu</translation>
    </message>
    <message>
        <source>Application software is missing</source>
        <extracomment>17226</extracomment>
        <translation>Le logiciel d&apos;application est absent</translation>
    </message>
    <message>
        <source>Application software initialization has failed (code #</source>
        <extracomment>17227</extracomment>
        <translation>L&apos;initialisation du logiciel d&apos;application a échoué (code #</translation>
    </message>
    <message>
        <source>New application software configuration requires a machine reset</source>
        <extracomment>17228</extracomment>
        <translation>La nouvelle configuration du logiciel d&apos;application nécessite un reset de la machine</translation>
    </message>
    <message>
        <source>Calendar is not active</source>
        <extracomment>17229</extracomment>
        <translation>Le calendrier n&apos;est pas actif</translation>
    </message>
    <message>
        <source>Calendar alimentation is missing</source>
        <extracomment>17230</extracomment>
        <translation>L&apos;alimentation du calendrier est absente</translation>
    </message>
    <message>
        <source>Test state</source>
        <extracomment>17231</extracomment>
        <translation>Etat de test</translation>
    </message>
    <message>
        <source>Domain not valid</source>
        <extracomment>17232</extracomment>
        <translation>Domaine non valide</translation>
    </message>
    <message>
        <source>Possessor not valid</source>
        <extracomment>17233</extracomment>
        <translation>Possesseur non valide</translation>
    </message>
    <message>
        <source>System data not valid</source>
        <extracomment>17234</extracomment>
        <translation>Données système non valides</translation>
    </message>
    <message>
        <source>System data is corrupted</source>
        <extracomment>17235</extracomment>
        <translation>Les données système sont corrompues</translation>
    </message>
    <message>
        <source>System data is missing</source>
        <extracomment>17236</extracomment>
        <translation>Les données système sont absentes</translation>
    </message>
    <message>
        <source>System software not valid</source>
        <extracomment>17237</extracomment>
        <translation>Logiciel système non valide</translation>
    </message>
    <message>
        <source>System software is corrupted</source>
        <extracomment>17238</extracomment>
        <translation>Le logiciel système est corrompu</translation>
    </message>
    <message>
        <source>Transmission ID not valide</source>
        <extracomment>17239</extracomment>
        <translation>Identifiant de transmission non valide</translation>
    </message>
    <message>
        <source>Programing in progress, calculation operations stopped</source>
        <extracomment>17240</extracomment>
        <translation>Programmation en cours, calculs arrêtés</translation>
    </message>
    <message>
        <source>No RAM found, working not possible</source>
        <extracomment>17241</extracomment>
        <translation>Aucune RAM trouvée, fonctionnement impossible</translation>
    </message>
    <message>
        <source>Application memory saving error in the machine (too mutch datas or damaged memory)</source>
        <extracomment>17242</extracomment>
        <translation>Erreur de sauvegarde de la mémoire d&apos;application dans la machine (trop de données ou mémoire endommagée)</translation>
    </message>
    <message>
        <source>Reset on alimentation lost (risk to loose datas)</source>
        <extracomment>17243</extracomment>
        <translation>Reset sur perte d&apos;alimentation (risque de perte de données)</translation>
    </message>
    <message>
        <source>Reset on alimentation lost (with data lost)</source>
        <extracomment>17244</extracomment>
        <translation>Reset sur perte d&apos;alimentation (avec perte de données)</translation>
    </message>
    <message>
        <source>Error +30 missing (risk to loose datas)</source>
        <extracomment>17245</extracomment>
        <translation>Erreur +30 absent (risque de perte de données)</translation>
    </message>
    <message>
        <source>Reset on stater (With data lost)</source>
        <extracomment>17246</extracomment>
        <translation>Reset au démarreur (avec perte de données)</translation>
    </message>
    <message>
        <source>Watch-dog reset error</source>
        <extracomment>17247</extracomment>
        <translation>Erreur de reset par chien de garde</translation>
    </message>
    <message>
        <source>Repeted Watch-dog reset error</source>
        <extracomment>17248</extracomment>
        <translation>Erreur répétée de reset par chien de garde</translation>
    </message>
    <message>
        <source>Switch off in progress</source>
        <extracomment>17249</extracomment>
        <translation>Coupure en cours</translation>
    </message>
    <message>
        <source>Switch off after successfull programing</source>
        <extracomment>17250</extracomment>
        <translation>Coupure après programmation réussie</translation>
    </message>
    <message>
        <source>Switch off after programing erreur</source>
        <extracomment>17251</extracomment>
        <translation>Coupure après erreur de programmation</translation>
    </message>
    <message>
        <source>Short-circuit on CAN-BUS 1</source>
        <extracomment>17252</extracomment>
        <translation>Court-circuit sur le BUS-CAN 1</translation>
    </message>
    <message>
        <source>CAN-BUS 1 blackout</source>
        <extracomment>17253</extracomment>
        <translation>Coupure du BUS-CAN 1</translation>
    </message>
    <message>
        <source>Bus-off error on CAN-BUS 1</source>
        <extracomment>17254</extracomment>
        <translation>Erreur bus-off sur le BUS-CAN 1</translation>
    </message>
    <message>
        <source>ECU alone on CAN-BUS 1</source>
        <extracomment>17255</extracomment>
        <translation>Calculateur seul sur le BUS-CAN 1</translation>
    </message>
    <message>
        <source>Short-circuit on CAN-BUS 2</source>
        <extracomment>17256</extracomment>
        <translation>Court-circuit sur le BUS-CAN 2</translation>
    </message>
    <message>
        <source>CAN-BUS 2 blackout</source>
        <extracomment>17257</extracomment>
        <translation>Coupure du BUS-CAN 2</translation>
    </message>
    <message>
        <source>Bus-off error on CAN-BUS 2</source>
        <extracomment>17258</extracomment>
        <translation>Erreur bus-off sur le BUS-CAN 2</translation>
    </message>
    <message>
        <source>ECU alone on CAN-BUS 2</source>
        <extracomment>17259</extracomment>
        <translation>Calculateur seul sur le BUS-CAN 2</translation>
    </message>
    <message>
        <source>Short-circuit on CAN-BUS 3</source>
        <extracomment>17260</extracomment>
        <translation>Court-circuit sur le BUS-CAN 3</translation>
    </message>
    <message>
        <source>CAN-BUS 3 blackout</source>
        <extracomment>17261</extracomment>
        <translation>Coupure du BUS-CAN 3</translation>
    </message>
    <message>
        <source>Bus-off error on CAN-BUS 3</source>
        <extracomment>17262</extracomment>
        <translation>Erreur bus-off sur le BUS-CAN 3</translation>
    </message>
    <message>
        <source>ECU alone on CAN-BUS 3</source>
        <extracomment>17263</extracomment>
        <translation>Calculateur seul sur le BUS-CAN 3</translation>
    </message>
    <message>
        <source>Short-circuit on CAN-BUS 4</source>
        <extracomment>17264</extracomment>
        <translation>Court-circuit sur le BUS-CAN 4</translation>
    </message>
    <message>
        <source>CAN-BUS 4 blackout</source>
        <extracomment>17265</extracomment>
        <translation>Coupure du BUS-CAN 4</translation>
    </message>
    <message>
        <source>Bus-off error on CAN-BUS 4</source>
        <extracomment>17266</extracomment>
        <translation>Erreur bus-off sur le BUS-CAN 4</translation>
    </message>
    <message>
        <source>ECU alone on CAN-BUS 4</source>
        <extracomment>17267</extracomment>
        <translation>Calculateur seul sur le BUS-CAN 4</translation>
    </message>
    <message>
        <source>Communication failed with internal MPU #</source>
        <extracomment>17268</extracomment>
        <translation>Echec de communication avec le MPU interne #</translation>
    </message>
    <message>
        <source>Main actuator not present</source>
        <extracomment>17269</extracomment>
        <translation>Actionneur principal absent</translation>
    </message>
    <message>
        <source>Unknown error, contact Halver for Corvane upgrade : Error</source>
        <extracomment>17301</extracomment>
        <translation>Erreur inconnue, contactez Halver pour une mise à jour de Corvane : Erreur</translation>
    </message>
    <message>
        <source>Working</source>
        <extracomment>17303</extracomment>
        <translation>En fonctionnement</translation>
    </message>
    <message>
        <source>The machine did not sent its data within the alloted time</source>
        <extracomment>17304</extracomment>
        <translation>La machine n&apos;a pas envoyé sa donnée dans le temps imparti</translation>
    </message>
    <message>
        <source>Corvane could not send the data in the time alloted by the machine</source>
        <extracomment>17305</extracomment>
        <translation>Corvane n&apos;a pas pu envoyer la donnée dans le temps imparti par la machine</translation>
    </message>
    <message>
        <source>Corvane could not validate the data in the time alloted by the machine</source>
        <extracomment>17306</extracomment>
        <translation>Corvane n&apos;a pas pu valider la donnée dans le temps imparti par la machine</translation>
    </message>
    <message>
        <source>Command misundestood by the machine</source>
        <extracomment>17307</extracomment>
        <translation>Commande incomprise par la machine</translation>
    </message>
    <message>
        <source>Machine system error</source>
        <extracomment>17308</extracomment>
        <translation>Erreur système de la machine</translation>
    </message>
    <message>
        <source>Not enougth memory in the machine to execute the command</source>
        <extracomment>17309</extracomment>
        <translation>Pas assez de mémoire dans la machine pour exécuter la commande</translation>
    </message>
    <message>
        <source>Machine memory erasing failed</source>
        <extracomment>17310</extracomment>
        <translation>L&apos;effacement de la mémoire machine a échoué</translation>
    </message>
    <message>
        <source>Machine programing failed</source>
        <extracomment>17311</extracomment>
        <translation>La programmation de la machine a échoué</translation>
    </message>
    <message>
        <source>Impossible to program the machine : hardware not compatible</source>
        <extracomment>17312</extracomment>
        <translation>Impossible de programmer la machine : matériel non compatible</translation>
    </message>
    <message>
        <source>Corvane has made an operation not accepted by the machine</source>
        <extracomment>17313</extracomment>
        <translation>Corvane a fait une opération refusée par la machine</translation>
    </message>
    <message>
        <source>Corvane has made an error on the number of data</source>
        <extracomment>17314</extracomment>
        <translation>Corvane a fait une erreur sur le nombre de données</translation>
    </message>
    <message>
        <source>Corvane has made an error on the data address</source>
        <extracomment>17315</extracomment>
        <translation>Corvane a fait une erreur sur l&apos;adresse de la donnée</translation>
    </message>
    <message>
        <source>Corvane has made an error on the data value</source>
        <extracomment>17316</extracomment>
        <translation>Corvane a fait une erreur sur la valeur de la donnée</translation>
    </message>
    <message>
        <source>Corvane has made an error on the data control value</source>
        <extracomment>17317</extracomment>
        <translation>Corvane a fait une erreur sur la valeur de contrôle de la donnée</translation>
    </message>
    <message>
        <source>Corvane has made an error on the emission type</source>
        <extracomment>17318</extracomment>
        <translation>Corvane a fait une erreur sur le type d&apos;émission</translation>
    </message>
    <message>
        <source>Acces not possible, application missing in the machine</source>
        <extracomment>17319</extracomment>
        <translation>Accès impossible, application absente dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, application software missing in the machine</source>
        <extracomment>17320</extracomment>
        <translation>Accès impossible, logiciel d&apos;application absent dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, application software corrupted in the machine</source>
        <extracomment>17321</extracomment>
        <translation>Accès impossible, logiciel d&apos;application corrompu dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, application software incorrect in the machine</source>
        <extracomment>17322</extracomment>
        <translation>Accès impossible, logiciel d&apos;application incorrect dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, application software firmware ID incorrect in the machine</source>
        <extracomment>17323</extracomment>
        <translation>Accès impossible, identifiant firmware du logiciel d&apos;application incorrect dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, application software langage ID incorrect in the machine</source>
        <extracomment>17324</extracomment>
        <translation>Accès impossible, identifiant de langage du logiciel d&apos;application incorrect dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, application software invalid in the machine</source>
        <extracomment>17325</extracomment>
        <translation>Accès impossible, logiciel d&apos;application invalide dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, application data missing in the machine</source>
        <extracomment>17326</extracomment>
        <translation>Accès impossible, données d&apos;application absentes dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, application data corrupted in the machine</source>
        <extracomment>17327</extracomment>
        <translation>Accès impossible, données d&apos;application corrompues dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, application data firmware ID incorrect in the machine</source>
        <extracomment>17328</extracomment>
        <translation>Accès impossible, identifiant firmware des données d&apos;application incorrect dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, application data invalid in the machine</source>
        <extracomment>17329</extracomment>
        <translation>Accès impossible, données d&apos;application invalides dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, application group ID invalid in the machine</source>
        <extracomment>17330</extracomment>
        <translation>Accès impossible, identifiant de groupe d&apos;application invalide dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, application software and data not matching in the machine</source>
        <extracomment>17331</extracomment>
        <translation>Accès impossible, logiciel et données d&apos;application non concordants dans la machine</translation>
    </message>
    <message>
        <source>Acces delayed, application temporarily not disponible in the machine</source>
        <extracomment>17332</extracomment>
        <translation>Accès différé, application momentanément indisponible dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible to this resource in the machine</source>
        <extracomment>17333</extracomment>
        <translation>Accès impossible à cette ressource dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, this resource does not exist in the machine</source>
        <extracomment>17334</extracomment>
        <translation>Accès impossible, cette ressource n&apos;existe pas dans la machine</translation>
    </message>
    <message>
        <source>Acces not possible, this resource is invalid in the machine</source>
        <extracomment>17335</extracomment>
        <translation>Accès impossible, cette ressource est invalide dans la machine</translation>
    </message>
    <message>
        <source>Acces to this resource forbidden in the machine</source>
        <extracomment>17336</extracomment>
        <translation>Accès à cette ressource interdit dans la machine</translation>
    </message>
    <message>
        <source>Acces to this resource forbidden by the system in the machine</source>
        <extracomment>17337</extracomment>
        <translation>Accès à cette ressource interdit par le système de la machine</translation>
    </message>
    <message>
        <source>Modification of this resource forbidden in the machine</source>
        <extracomment>17338</extracomment>
        <translation>Modification de cette ressource interdite dans la machine</translation>
    </message>
    <message>
        <source>Modification of the size of this resource forbidden in the machine</source>
        <extracomment>17339</extracomment>
        <translation>Modification de la taille de cette ressource interdite dans la machine</translation>
    </message>
    <message>
        <source>Resource rendered unavailable by the machine</source>
        <extracomment>17340</extracomment>
        <translation>Ressource rendue indisponible par la machine</translation>
    </message>
    <message>
        <source>Resource rendered unavailable by the machine system</source>
        <extracomment>17341</extracomment>
        <translation>Ressource rendue indisponible par le système de la machine</translation>
    </message>
    <message>
        <source>Resource rendered unavailable by sharing acces in the machine</source>
        <extracomment>17342</extracomment>
        <translation>Ressource rendue indisponible par un accès partagé dans la machine</translation>
    </message>
    <message>
        <source>Resource rendered unavailable by the application software in the machine</source>
        <extracomment>17343</extracomment>
        <translation>Ressource rendue indisponible par le logiciel d&apos;application de la machine</translation>
    </message>
    <message>
        <source>No transmission tube available in the machine</source>
        <extracomment>17344</extracomment>
        <translation>Aucun tube de transmission disponible dans la machine</translation>
    </message>
    <message>
        <source>Command unknown by the machine</source>
        <extracomment>17345</extracomment>
        <translation>Commande inconnue de la machine</translation>
    </message>
    <message>
        <source>Transmission tube error</source>
        <extracomment>17346</extracomment>
        <translation>Erreur de tube de transmission</translation>
    </message>
    <message>
        <source>Unknown transmission tube</source>
        <extracomment>17347</extracomment>
        <translation>Tube de transmission inconnu</translation>
    </message>
    <message>
        <source>Tube utilization forbidden by the machine for the transmission of this data</source>
        <extracomment>17348</extracomment>
        <translation>Utilisation d&apos;un tube interdite par la machine pour la transmission de cette donnée</translation>
    </message>
    <message>
        <source>Tube utilization required by the machine for the transmission of this data</source>
        <extracomment>17349</extracomment>
        <translation>Utilisation d&apos;un tube exigée par la machine pour la transmission de cette donnée</translation>
    </message>
    <message>
        <source>Command not possible, engine is running</source>
        <extracomment>17350</extracomment>
        <translation>Commande impossible, le moteur tourne</translation>
    </message>
    <message>
        <source>Corvane has exeeded its alloted emission time</source>
        <extracomment>17351</extracomment>
        <translation>Corvane a dépassé son temps d&apos;émission imparti</translation>
    </message>
    <message>
        <source>The machine has exeeded the reception time alloted by Corvane</source>
        <extracomment>17352</extracomment>
        <translation>La machine a dépassé le temps de réception imparti par Corvane</translation>
    </message>
    <message>
        <source>The machine has exeeded the validation time alloted by Corvane</source>
        <extracomment>17353</extracomment>
        <translation>La machine a dépassé le temps de validation imparti par Corvane</translation>
    </message>
    <message>
        <source>The machine has exeeded the tube reception time alloted by Corvane</source>
        <extracomment>17354</extracomment>
        <translation>La machine a dépassé le temps de réception par tube imparti par Corvane</translation>
    </message>
    <message>
        <source>The machine has made an error on the length of this data</source>
        <extracomment>17355</extracomment>
        <translation>La machine a fait une erreur sur la longueur de cette donnée</translation>
    </message>
    <message>
        <source>The machine did not sent the whole of this data</source>
        <extracomment>17356</extracomment>
        <translation>La machine n&apos;a pas envoyé cette donnée en entier</translation>
    </message>
    <message>
        <source>The machine has made an error on the value of this data</source>
        <extracomment>17357</extracomment>
        <translation>La machine a fait une erreur sur la valeur de cette donnée</translation>
    </message>
    <message>
        <source>The machine has made an error on the control value of this data</source>
        <extracomment>17358</extracomment>
        <translation>La machine a fait une erreur sur la valeur de contrôle de cette donnée</translation>
    </message>
    <message>
        <source>The machine has made an error on the emission type</source>
        <extracomment>17359</extracomment>
        <translation>La machine a fait une erreur sur le type d&apos;émission</translation>
    </message>
    <message>
        <source>The machine has requested a resource unknown by Corvane</source>
        <extracomment>17360</extracomment>
        <translation>La machine a demandé une ressource inconnue de Corvane</translation>
    </message>
    <message>
        <source>No available transmission tube in Corvane</source>
        <extracomment>17361</extracomment>
        <translation>Aucun tube de transmission disponible dans Corvane</translation>
    </message>
    <message>
        <source>The selected machine configuration does not allow to access to this data</source>
        <extracomment>17362</extracomment>
        <translation>La configuration machine choisie ne permet pas l&apos;accès à cette donnée</translation>
    </message>
    <message>
        <source>Value not initialized (not yet received from the machine)</source>
        <extracomment>17363</extracomment>
        <translation>Valeur non initialisée (pas encore reçue de la machine)</translation>
    </message>
    <message>
        <source>Modification of a non initialized value (not yet receive from the machine)</source>
        <extracomment>17364</extracomment>
        <translation>Modification d&apos;une valeur non initialisée (pas encore reçue de la machine)</translation>
    </message>
    <message>
        <source>Modification not possible (acces rights not calculated)</source>
        <extracomment>17365</extracomment>
        <translation>Modification impossible (droits d&apos;accès non calculés)</translation>
    </message>
    <message>
        <source>Tuneware not connected (modification sent at reconnection)</source>
        <extracomment>17366</extracomment>
        <translation>Tuneware non connecté (modification envoyée à la reconnexion)</translation>
    </message>
    <message>
        <source>Data being transmitted to the machine</source>
        <extracomment>17367</extracomment>
        <translation>Donnée en cours de transmission vers la machine</translation>
    </message>
    <message>
        <source>Connection opening impossible : Port not existing or not disponible
Choose an other Port</source>
        <extracomment>18000</extracomment>
        <translation>Ouverture de la connexion impossible : port inexistant ou indisponible
Choisissez un autre port</translation>
    </message>
    <message>
        <source>Connection opening impossible : Port already opened
Choose an other Port</source>
        <extracomment>18001</extracomment>
        <translation>Ouverture de la connexion impossible : port déjà ouvert
Choisissez un autre port</translation>
    </message>
    <message>
        <source>Connection opening impossible : no connection context diponible
Choose an other Port</source>
        <extracomment>18002</extracomment>
        <translation>Ouverture de la connexion impossible : aucun contexte de connexion disponible
Choisissez un autre port</translation>
    </message>
    <message>
        <source>Connection opening impossible impossible : no connection context initializable
Choose an other Port</source>
        <extracomment>18003</extracomment>
        <translation>Ouverture de la connexion impossible : aucun contexte de connexion initialisable
Choisissez un autre port</translation>
    </message>
    <message>
        <source>Connection opening impossible : no execution resource
Choose an other Port</source>
        <extracomment>18004</extracomment>
        <translation>Ouverture de la connexion impossible : aucune ressource d&apos;exécution
Choisissez un autre port</translation>
    </message>
    <message>
        <source>Connection opening impossible : no port defined
Choose a Port</source>
        <extracomment>18005</extracomment>
        <translation>Ouverture de la connexion impossible : aucun port défini
Choisissez un port</translation>
    </message>
    <message>
        <source>Connection opening impossible : Dll missing</source>
        <extracomment>18006</extracomment>
        <translation>Ouverture de la connexion impossible : Dll manquante</translation>
    </message>
    <message>
        <source>Connection opening impossible : Dll not adapted or corrupted</source>
        <extracomment>18007</extracomment>
        <translation>Ouverture de la connexion impossible : Dll inadaptée ou corrompue</translation>
    </message>
    <message>
        <source>Connection opening impossible : Unknown error
Choose an other Port</source>
        <extracomment>18008</extracomment>
        <translation>Ouverture de la connexion impossible : erreur inconnue
Choisissez un autre port</translation>
    </message>
    <message>
        <source>Irreparable connection error : Connection unplugged or major error
If the connection is plugged, unplug it.
Plug back the connection and run Corvane again.</source>
        <extracomment>18009</extracomment>
        <translation>Erreur de connexion irréparable : connexion débranchée ou erreur majeure
Si la connexion est branchée, débranchez-la.
Rebranchez la connexion et relancez Corvane.</translation>
    </message>
    <message>
        <source>Impossible to change a communication port during a connection,
Disconnect your PC and run Corvane again</source>
        <extracomment>18032</extracomment>
        <translation>Impossible de changer de port de communication pendant une connexion,
Déconnectez votre PC et relancez Corvane</translation>
    </message>
    <message>
        <source>No connexion timer usable, reboot the PC</source>
        <extracomment>18100</extracomment>
        <translation>Aucune horloge de connexion utilisable, redémarrez le PC</translation>
    </message>
    <message>
        <source>Too mutch PC already connected on CorvNet, impossible to insert in
First deconnect an other PC</source>
        <extracomment>18101</extracomment>
        <translation>Trop de PC déjà connectés sur CorvNet, insertion impossible
Déconnectez d&apos;abord un autre PC</translation>
    </message>
    <message>
        <source>Another PC is already connected on Serial Com, impossible to insert into CorvNet</source>
        <extracomment>18102</extracomment>
        <translation>Un autre PC est déjà connecté sur le port série, insertion dans CorvNet impossible</translation>
    </message>
    <message>
        <source>Priority process error</source>
        <extracomment>18200</extracomment>
        <translation>Erreur de priorité du processus</translation>
    </message>
    <message>
        <source>Inactive</source>
        <extracomment>19030</extracomment>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>The selected language will be used at the next Corvane startup
(Le langage choisi sera utilisé dès le prochain démarrage de Corvane)</source>
        <extracomment>19034</extracomment>
        <translation>The selected language will be used at the next Corvane startup
(Le langage choisi sera utilisé dès le prochain démarrage de Corvane)</translation>
    </message>
    <message>
        <source>The setting &quot;CipherKey&quot; of Corvane.ini beside the program is missing or is not 16 plain characters.
The program files cannot be read.</source>
        <extracomment>21300</extracomment>
        <translation>Le réglage &quot;CipherKey&quot; du fichier Corvane.ini placé à côté du programme est absent ou ne compte pas 16 caractères simples.
Les fichiers du programme ne peuvent pas être lus.</translation>
    </message>
    <message>
        <source>Communication port</source>
        <extracomment>32796</extracomment>
        <translation>Port de communication</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>32803</extracomment>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <extracomment>32804</extracomment>
        <translation>Français</translation>
    </message>
    <message>
        <source>On machine opening</source>
        <extracomment>32780</extracomment>
        <translation>A l&apos;ouverture d&apos;une machine</translation>
    </message>
    <message>
        <source>Updates management</source>
        <extracomment>32781</extracomment>
        <translation>Gestion des mises à jour</translation>
    </message>
    <message>
        <source>Security management</source>
        <extracomment>32782</extracomment>
        <translation>Gestion de la sécurité</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <extracomment>32784</extracomment>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Colors selection</source>
        <extracomment>32785</extracomment>
        <translation>Choix des couleurs</translation>
    </message>
    <message>
        <source>Engine position cursor</source>
        <extracomment>32786</extracomment>
        <translation>Curseur de position moteur</translation>
    </message>
    <message>
        <source>Data modification cursor</source>
        <extracomment>32787</extracomment>
        <translation>Curseur de modification des données</translation>
    </message>
    <message>
        <source>Corvane documents directory</source>
        <extracomment>32795</extracomment>
        <translation>Dossier des documents Corvane</translation>
    </message>
    <message>
        <source>Open last tuneware</source>
        <extracomment>32797</extracomment>
        <translation>Ouvrir le dernier tuneware</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>32798</extracomment>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Show available Updates</source>
        <extracomment>32799</extracomment>
        <translation>Afficher les mises à jour disponibles</translation>
    </message>
    <message>
        <source>Never Show Updates</source>
        <extracomment>32800</extracomment>
        <translation>Ne jamais afficher les mises à jour</translation>
    </message>
    <message>
        <source>Show security warnings</source>
        <extracomment>32801</extracomment>
        <translation>Afficher les avertissements de sécurité</translation>
    </message>
    <message>
        <source>Dont&apos; show security warnings</source>
        <extracomment>32802</extracomment>
        <translation>Ne pas afficher les avertissements de sécurité</translation>
    </message>
    <message>
        <source>Automatically create graphs on empty Dashboard</source>
        <extracomment>32807</extracomment>
        <translation>Créer automatiquement des graphes sur un tableau de bord vide</translation>
    </message>
    <message>
        <source>Don&apos;t automatically create graphs</source>
        <extracomment>32808</extracomment>
        <translation>Ne pas créer automatiquement de graphes</translation>
    </message>
    <message>
        <source>New color</source>
        <extracomment>32816</extracomment>
        <translation>Nouvelle couleur</translation>
    </message>
    <message>
        <source>Reset color</source>
        <extracomment>32817</extracomment>
        <translation>Couleur d&apos;origine</translation>
    </message>
    <message>
        <source>Change transmission channel</source>
        <extracomment>16979</extracomment>
        <translation>Changer de canal de transmission</translation>
    </message>
    <message>
        <source>Diplay trames/second number</source>
        <extracomment>16980</extracomment>
        <translation>Afficher le nombre de trames/seconde</translation>
    </message>
    <message>
        <source>Stop trames/second number display</source>
        <extracomment>16981</extracomment>
        <translation>Arrêter l&apos;affichage du nombre de trames/seconde</translation>
    </message>
    <message>
        <source>Create another generic machine</source>
        <extracomment>17002</extracomment>
        <translation>Créer une autre machine générique</translation>
    </message>
    <message>
        <source>THIS OPERATION IS DANGEROUS !!!
It shouldn&apos;t be done without a compelling reason
Continue ?</source>
        <extracomment>19035</extracomment>
        <translation>CETTE OPERATION EST DANGEREUSE !!!
Elle ne doit pas être faite sans raison impérative
Continuer ?</translation>
    </message>
    <message>
        <source>CORVANE DOCUMENTS DIRECTORY</source>
        <extracomment>19036</extracomment>
        <translation>DOSSIER DES DOCUMENTS CORVANE</translation>
    </message>
</context>
</TS>
