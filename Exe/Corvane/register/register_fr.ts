<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<!-- French texts of the register language -->
<context>
    <name>Corvane</name>
    <message>
        <source>Register error (syntax)</source>
        <extracomment>16600</extracomment>
        <translation>Erreur de registre (syntaxe)</translation>
    </message>
    <message>
        <source>Register error (access)</source>
        <extracomment>16601</extracomment>
        <translation>Erreur de registre (accès)</translation>
    </message>
    <message>
        <source>Register error (constants)</source>
        <extracomment>16602</extracomment>
        <translation>Erreur de registre (constantes)</translation>
    </message>
    <message>
        <source>Register error (external action)</source>
        <extracomment>16603</extracomment>
        <translation>Erreur de registre (action externe)</translation>
    </message>
    <message>
        <source>Register error (display data)</source>
        <extracomment>16604</extracomment>
        <translation>Erreur de registre (données d&apos;affichage)</translation>
    </message>
    <message>
        <source>Register error (user interface)</source>
        <extracomment>16605</extracomment>
        <translation>Erreur de registre (interface utilisateur)</translation>
    </message>
    <message>
        <source>Register error (dashboard)</source>
        <extracomment>16606</extracomment>
        <translation>Erreur de registre (tableau de bord)</translation>
    </message>
    <message>
        <source>Register error (display data)
Data not correctly initialized</source>
        <extracomment>16617</extracomment>
        <translation>Erreur de registre (données d&apos;affichage)
Donnée mal initialisée</translation>
    </message>
    <message>
        <source>Register error (external action)
Dll %1 not found</source>
        <extracomment>16624</extracomment>
        <translation>Erreur de registre (action externe)
Dll %1 introuvable</translation>
    </message>
    <message>
        <source>Register error (external action)
Function not found in Dll %1</source>
        <extracomment>16625</extracomment>
        <translation>Erreur de registre (action externe)
Fonction introuvable dans la Dll %1</translation>
    </message>
    <message>
        <source>Register error (external action)
Dll %1, requested version not found</source>
        <extracomment>16626</extracomment>
        <translation>Erreur de registre (action externe)
Dll %1, version demandée introuvable</translation>
    </message>
    <message>
        <source>Register error (external action)
This Tuneware can only be opened on the first GENERIC MACHINE
Please, use a newer Tuneware version%1</source>
        <extracomment>16628</extracomment>
        <translation>Erreur de registre (action externe)
Ce Tuneware ne peut être ouvert que sur la première MACHINE GENERIQUE
Utilisez une version plus récente du Tuneware%1</translation>
    </message>
    <message>
        <source>Register error (user interface)
Dialog definition structure error</source>
        <extracomment>16638</extracomment>
        <translation>Erreur de registre (interface utilisateur)
Erreur de structure dans la définition d&apos;un dialogue</translation>
    </message>
    <message>
        <source>Register error (user interface)
No menu found</source>
        <extracomment>16639</extracomment>
        <translation>Erreur de registre (interface utilisateur)
Aucun menu trouvé</translation>
    </message>
    <message>
        <source>Unexpected word or sign</source>
        <extracomment>16640</extracomment>
        <translation>Mot ou signe inattendu</translation>
    </message>
    <message>
        <source>Character not allowed outside strings and comments</source>
        <extracomment>16641</extracomment>
        <translation>Caractère interdit hors des chaînes et des commentaires</translation>
    </message>
    <message>
        <source>String not closed on its line</source>
        <extracomment>16642</extracomment>
        <translation>Chaîne non fermée sur sa ligne</translation>
    </message>
    <message>
        <source>Unknown escape in a string</source>
        <extracomment>16643</extracomment>
        <translation>Séquence d&apos;échappement inconnue dans une chaîne</translation>
    </message>
    <message>
        <source>Comment not closed</source>
        <extracomment>16644</extracomment>
        <translation>Commentaire non fermé</translation>
    </message>
    <message>
        <source>Entries nested more than four deep</source>
        <extracomment>16645</extracomment>
        <translation>Entrées imbriquées sur plus de quatre niveaux</translation>
    </message>
    <message>
        <source>Unknown paragraph</source>
        <extracomment>16646</extracomment>
        <translation>Paragraphe inconnu</translation>
    </message>
    <message>
        <source>Paragraph written twice</source>
        <extracomment>16647</extracomment>
        <translation>Paragraphe écrit deux fois</translation>
    </message>
    <message>
        <source>Unexpected end of the register</source>
        <extracomment>16648</extracomment>
        <translation>Fin inattendue du registre</translation>
    </message>
    <message>
        <source>Unknown keyword</source>
        <extracomment>16649</extracomment>
        <translation>Mot-clé inconnu</translation>
    </message>
    <message>
        <source>Unknown key</source>
        <extracomment>16650</extracomment>
        <translation>Clé inconnue</translation>
    </message>
    <message>
        <source>Key written twice</source>
        <extracomment>16651</extracomment>
        <translation>Clé écrite deux fois</translation>
    </message>
    <message>
        <source>Key missing</source>
        <extracomment>16652</extracomment>
        <translation>Clé manquante</translation>
    </message>
    <message>
        <source>Entry missing</source>
        <extracomment>16653</extracomment>
        <translation>Entrée manquante</translation>
    </message>
    <message>
        <source>Entry written twice</source>
        <extracomment>16654</extracomment>
        <translation>Entrée écrite deux fois</translation>
    </message>
    <message>
        <source>Number expected</source>
        <extracomment>16655</extracomment>
        <translation>Nombre attendu</translation>
    </message>
    <message>
        <source>Number out of range</source>
        <extracomment>16656</extracomment>
        <translation>Nombre hors limites</translation>
    </message>
    <message>
        <source>Name expected</source>
        <extracomment>16657</extracomment>
        <translation>Nom attendu</translation>
    </message>
    <message>
        <source>Name not declared</source>
        <extracomment>16658</extracomment>
        <translation>Nom non déclaré</translation>
    </message>
    <message>
        <source>Name declared twice</source>
        <extracomment>16659</extracomment>
        <translation>Nom déclaré deux fois</translation>
    </message>
    <message>
        <source>Identifier declared twice</source>
        <extracomment>16660</extracomment>
        <translation>Identifiant déclaré deux fois</translation>
    </message>
    <message>
        <source>TRUE or FALSE expected</source>
        <extracomment>16661</extracomment>
        <translation>TRUE ou FALSE attendu</translation>
    </message>
    <message>
        <source>Text expected</source>
        <extracomment>16662</extracomment>
        <translation>Texte attendu</translation>
    </message>
    <message>
        <source>More texts than languages</source>
        <extracomment>16663</extracomment>
        <translation>Plus de textes que de langues</translation>
    </message>
    <message>
        <source>Key not allowed for this kind</source>
        <extracomment>16664</extracomment>
        <translation>Clé interdite pour ce type</translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>16665</extracomment>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Paragraph missing</source>
        <extracomment>16666</extracomment>
        <translation>Paragraphe manquant</translation>
    </message>
    <message>
        <source>A file name may not hold a folder</source>
        <extracomment>16667</extracomment>
        <translation>Un nom de fichier ne peut pas contenir de dossier</translation>
    </message>
    <message>
        <source>A single value is expected</source>
        <extracomment>16668</extracomment>
        <translation>Une seule valeur est attendue</translation>
    </message>
    <message>
        <source>Not allowed here</source>
        <extracomment>16669</extracomment>
        <translation>Interdit ici</translation>
    </message>
</context>
</TS>
