<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>dravik::DriveSelector</name>
    <message>
        <source>Drive not ready</source>
        <translation>Le lecteur n&apos;est pas prêt</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERREUR&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>dravik::HelpViewer</name>
    <message>
        <source>Dravik Help</source>
        <translation>Aide de Dravik</translation>
    </message>
    <message>
        <source>Help document</source>
        <translation>Document d&apos;aide</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be found.</source>
        <translation>Le document d&apos;aide «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
</context>
<context>
    <name>dravik::LeftListWindow</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>In folder</source>
        <translation>Dans le dossier</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the list (or the selected lines) as text</source>
        <translation>Copier la liste (ou les lignes sélectionnées) sous forme de texte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>dravik::QuickStart</name>
    <message>
        <source>Choose the file(s) or the entire folder you want to delete, then select &quot;Delete Selected Items&quot; from the &amp;File pull-down menu (or press the &quot;Delete&quot; key on your keyboard).  Dravik will kick into action and securely delete the file(s) you have selected.</source>
        <translation>Choisissez le ou les fichiers, ou le dossier entier, à supprimer, puis choisissez «&#xa0;Supprimer les éléments sélectionnés&#xa0;» dans le menu &amp;Fichier (ou appuyez sur la touche «&#xa0;Suppr&#xa0;»). Dravik se met aussitôt au travail et supprime de façon sûre les fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>You may delete just one file, or mark and delete multiple files using the usual desktop conventions.  Pressing Shift and clicking the mouse or pressing Shift and one of the arrow keys extends the selection from the previously selected item to the current item. Pressing Ctrl and clicking the mouse selects or deselects individual items in the list.</source>
        <translation>Vous pouvez supprimer un seul fichier, ou marquer et supprimer plusieurs fichiers selon les conventions habituelles du bureau. Maj et un clic, ou Maj et l&apos;une des touches fléchées, étendent la sélection de l&apos;élément sélectionné précédemment jusqu&apos;à l&apos;élément actuel. Ctrl et un clic sélectionnent ou désélectionnent un à un les éléments de la liste.</translation>
    </message>
    <message>
        <source>To quickly delete only one file, just double click on the file name.</source>
        <translation>Pour supprimer rapidement un seul fichier, il suffit de double-cliquer sur son nom.</translation>
    </message>
    <message>
        <source>If you would like to, you can point to a specific folder when Dravik first starts: just include that folder as part of the command line with the parameter &quot;folder=&quot;.  (for example, &quot;dravik folder=/home/me/secret data&quot;).</source>
        <translation>Si vous le souhaitez, Dravik peut ouvrir un dossier précis dès son démarrage&#xa0;: il suffit d&apos;indiquer ce dossier sur la ligne de commande avec le paramètre «&#xa0;folder=&#xa0;» (par exemple, «&#xa0;dravik folder=/home/moi/données secrètes&#xa0;»).</translation>
    </message>
    <message>
        <source>Whether you are deleting a single file, several files, or an entire folder, a confirmation screen will keep you from erasing and deleting files accidently.  Do NOT answer yes to the confirmation question unless you are ABSOLUTELY SURE you have selected only the folders and/or files you want to delete.  Obviously, due to the whole intent of Dravik, getting folders or files back after you have deleted them will not be possible!!!</source>
        <translation>Que vous supprimiez un seul fichier, plusieurs fichiers ou un dossier entier, un écran de confirmation vous évite d&apos;effacer et de supprimer des fichiers par mégarde. Ne répondez PAS oui à la question de confirmation si vous n&apos;êtes pas ABSOLUMENT SÛR de n&apos;avoir sélectionné que les dossiers et/ou les fichiers à supprimer. Dravik étant conçu précisément pour cela, il sera bien sûr impossible de récupérer des dossiers ou des fichiers supprimés&#xa0;!!!</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message>
        <source>Do not &amp;show this &quot;Quick Start&quot; information automatically at startup..</source>
        <translation>Ne plus &amp;afficher ce «&#xa0;Démarrage rapide&#xa0;» au lancement du programme</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>dravik::StatusForm</name>
    <message>
        <source>Erasing Files ...</source>
        <translation>Effacement des fichiers ...</translation>
    </message>
    <message>
        <source>======= ANALYZING FILES TO BE ERASED =======</source>
        <translation>===== ANALYSE DES FICHIERS À EFFACER =====</translation>
    </message>
    <message>
        <source>Total Bytes to Erase:</source>
        <translation>Octets à effacer&#xa0;:</translation>
    </message>
    <message>
        <source>Total Files to Erase:</source>
        <translation>Fichiers à effacer&#xa0;:</translation>
    </message>
    <message>
        <source>Erasing Data in:</source>
        <translation>Effacement des données de&#xa0;:</translation>
    </message>
    <message>
        <source>Files Erased: 0</source>
        <translation>Fichiers effacés&#xa0;: 0</translation>
    </message>
    <message>
        <source>Erasing progress</source>
        <translation>Progression de l&apos;effacement</translation>
    </message>
    <message>
        <source>Share of the bytes to erase that have been erased</source>
        <translation>Part des octets à effacer qui sont déjà effacés</translation>
    </message>
    <message>
        <source>0% Complete</source>
        <translation>0&#xa0;% terminé</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The progress bar&apos;s value as a screen reader says it: a percentage.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>dravik::about</name>
    <message>
        <source>The version history could not be opened: the file %1 is missing.</source>
        <translation>L&apos;historique des versions n&apos;a pas pu être ouvert&#xa0;: le fichier %1 est introuvable.</translation>
    </message>
    <message>
        <source>The version history could not be opened: no program is set to open the file %1.</source>
        <translation>L&apos;historique des versions n&apos;a pas pu être ouvert&#xa0;: aucun programme n&apos;est défini pour ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>The version history could not be opened: no program is set to open the address %1.</source>
        <translation>L&apos;historique des versions n&apos;a pas pu être ouvert&#xa0;: aucun programme n&apos;est défini pour ouvrir l&apos;adresse %1.</translation>
    </message>
    <message>
        <source>About Dravik</source>
        <translation>À propos de Dravik</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © the Dravik developers.  All rights reserved.</source>
        <translation>Copyright © les développeurs de Dravik. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Dravik is a trademark of the Dravik developers.</source>
        <translation>Dravik est une marque des développeurs de Dravik.</translation>
    </message>
    <message>
        <source>This program and its documentation are protected by copyright.  Copying them, in whole or in part, or passing them on to others without the written permission of the copyright holders is not allowed and may be prosecuted.</source>
        <translation>Ce programme et sa documentation sont protégés par le droit d&apos;auteur. Les copier, en tout ou en partie, ou les transmettre à des tiers sans l&apos;autorisation écrite des titulaires des droits est interdit et peut donner lieu à des poursuites.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Check for &amp;Updates Online ...</source>
        <translation>Rechercher des &amp;mises à jour en ligne ...</translation>
    </message>
    <message>
        <source>Version History Not Opened</source>
        <translation>Historique des versions non ouvert</translation>
    </message>
</context>
<context>
    <name>dravik::frmConfirmDelete</name>
    <message>
        <source>Delete?</source>
        <translation>Supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Delete all selected files now?</source>
        <translation>Supprimer maintenant tous les fichiers sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>dravik::frmMain</name>
    <message>
        <source>Drives:</source>
        <translation>Lecteurs&#xa0;:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>The mounted volume whose folders are shown</source>
        <translation>Le volume monté dont les dossiers sont affichés</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>The open folder&apos;s path from the volume&apos;s root, then its subfolders; Enter opens the highlighted folder</source>
        <translation>Le chemin du dossier ouvert depuis la racine du volume, puis ses sous-dossiers&#xa0;; Entrée ouvre le dossier en surbrillance</translation>
    </message>
    <message>
        <source>Sorted By: File Name</source>
        <translation>Trié par&#xa0;: nom de fichier</translation>
    </message>
    <message>
        <source>Files: 0</source>
        <translation>Fichiers&#xa0;: 0</translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation>Fichiers de ce dossier</translation>
    </message>
    <message>
        <source>Mark files, then press Delete to erase them, or Shift+Delete to erase all files shown</source>
        <translation>Marquez des fichiers, puis appuyez sur Suppr pour les effacer, ou sur Maj+Suppr pour effacer tous les fichiers affichés</translation>
    </message>
    <message>
        <source>H = Hidden  |   R = Readonly   |   S = System</source>
        <extracomment>The letters are those of the file list&apos;s tags, which stay the same in every language.</extracomment>
        <translation>H = Caché  |   R = Lecture seule   |   S = Système</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Items</source>
        <translation>&amp;Supprimer les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Delete &amp;All Files Shown</source>
        <translation>Supprimer &amp;tous les fichiers affichés</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Sort By Date</source>
        <translation>Trier par date</translation>
    </message>
    <message>
        <source>Wipe &amp;Free Space...</source>
        <translation>Nettoyer l&apos;&amp;espace libre...</translation>
    </message>
    <message>
        <source>Erase the &amp;Trash...</source>
        <translation>Effacer la &amp;corbeille...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Show &amp;Quick Start Information</source>
        <translation>Afficher le &amp;démarrage rapide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Dravik</translation>
    </message>
    <message>
        <source>NOT MARKED</source>
        <translation>NON MARQUÉ</translation>
    </message>
    <message>
        <source>Files (%1)</source>
        <translation>Fichiers (%1)</translation>
    </message>
    <message>
        <source>&amp;Sort by Date</source>
        <translation>Trier par &amp;date</translation>
    </message>
    <message>
        <source>Sorted By: Date</source>
        <translation>Trié par&#xa0;: date</translation>
    </message>
    <message>
        <source>&amp;Sort by File Name</source>
        <translation>Trier par &amp;nom de fichier</translation>
    </message>
</context>
</TS>
