<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: option &apos;--report&apos; needs a file</source>
        <translation>%1: l&apos;option «&#xa0;--report&#xa0;» demande un fichier</translation>
    </message>
    <message>
        <source>%1: unrecognized option &apos;%2&apos;</source>
        <translation>%1: option non reconnue «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: invalid option -- &apos;%2&apos;</source>
        <translation>%1: option non valide -- «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>erase: --trash takes no paths: it erases everything in the trash</source>
        <translation>erase: --trash n&apos;accepte aucun chemin&#xa0;: l&apos;option efface tout le contenu de la corbeille</translation>
    </message>
    <message>
        <source>wipe-free: no path named: name a folder on the volume to wipe</source>
        <translation>wipe-free: aucun chemin indiqué&#xa0;: indiquez un dossier du volume à nettoyer</translation>
    </message>
    <message>
        <source>erase: no file or folder named</source>
        <translation>erase: aucun fichier ni dossier indiqué</translation>
    </message>
    <message>
        <source>wipe-free: one path only: the free space of one volume is wiped at a time</source>
        <translation>wipe-free: un seul chemin&#xa0;: l&apos;espace libre d&apos;un seul volume est nettoyé à la fois</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Usage: dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report FILE] PATH...
  or:  dravik erase --trash [--yes] [--verbose] [--no-verify] [--report FILE]
Erase files and folders without a window, with the window&apos;s steps and safety rules.

  -r, --recursive      erase folders and everything in them
  -y, --yes            erase without asking first (needed when not on a terminal)
  -v, --verbose        name each file and folder as it goes
      --no-verify      do not read each file back from the disk before deleting it
      --report FILE    write what became of every item to FILE, one JSON object a line
      --trash          erase everything in your trash (the home trash and each
                         volume&apos;s), with the records of where it came from;
                         the trash folders themselves are kept
  -h, --help           show this help and exit

Each file is overwritten once, lengthened, flushed to the disk, read back past the
page cache (a file that does not read back as written is kept), renamed to a random
name and deleted.  Links, devices, FIFOs and sockets are removed as names only.
Without --yes, on a terminal, it says what it will erase and asks first.

Exit status: 0 when everything was erased, 1 when something was left,
2 on wrong usage, 130 when Ctrl+C ended it early.  See dravik(1).
</source>
        <extracomment>Option and command names stay as they are; FILE and PATH may be translated, keeping the layout.</extracomment>
        <translation>Utilisation&#xa0;: dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report FICHIER] CHEMIN...
         ou&#xa0;: dravik erase --trash [--yes] [--verbose] [--no-verify] [--report FICHIER]
Efface des fichiers et des dossiers sans fenêtre, avec les mêmes étapes et les
mêmes règles de sécurité que dans la fenêtre.

  -r, --recursive      effacer les dossiers avec tout leur contenu
  -y, --yes            effacer sans demander d&apos;abord (nécessaire hors d&apos;un terminal)
  -v, --verbose        nommer chaque fichier et chaque dossier au fur et à mesure
      --no-verify      ne pas relire chaque fichier sur le disque avant de le
                         supprimer
      --report FICHIER écrire dans FICHIER ce que chaque élément est devenu, un
                         objet JSON par ligne
      --trash          effacer tout le contenu de votre corbeille (celle du
                         dossier personnel et celle de chaque volume), avec les
                         informations sur sa provenance&#xa0;; les dossiers de la
                         corbeille eux-mêmes sont conservés
  -h, --help           afficher cette aide et quitter

Chaque fichier est écrasé une fois, allongé, écrit sur le disque, relu en
contournant le cache de pages (un fichier qui ne se relit pas tel qu&apos;il a été
écrit est conservé), renommé avec un nom aléatoire puis supprimé.  Les liens,
périphériques, FIFO et sockets sont supprimés en tant que noms seulement.  Sans
--yes, dans un terminal, la commande indique d&apos;abord ce qu&apos;elle va effacer et
demande confirmation.

Code de sortie&#xa0;: 0 si tout a été effacé, 1 s&apos;il reste quelque chose,
2 en cas de mauvaise utilisation, 130 si Ctrl+C l&apos;a interrompue.  Voir dravik(1).
</translation>
    </message>
    <message>
        <source>Usage: dravik wipe-free [--yes] [--verbose] [--report FILE] PATH
  or:  dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report FILE] PATH
Overwrite the free space of the volume that holds PATH, so that files deleted
before cannot be got back from it.

  -y, --yes            wipe without asking first (needed when not on a terminal)
  -v, --verbose        say each stage of the fill as it goes
      --report FILE    write what the wipe reached to FILE as one JSON object
      --reach-ext4-margin  (root only) also fill the blocks ext4 keeps for its own
                         metadata: that margin is lowered for the end of the fill
                         and put back after (also if Dravik is killed); while it is
                         lowered, other programs&apos; delayed writes can fail
  -h, --help           show this help and exit

The fill goes into files without a name, so a crash or Ctrl+C gives the space back
at once; while the volume is full, other programs&apos; writes to it can fail.  Without
--yes, on a terminal, it names the volume and its free space and asks first.

Exit status: 0 when the free space was wiped, 1 when some was not reached or the
wipe was refused, answered No or failed, 2 on wrong usage, 130 when Ctrl+C ended it
early.  See dravik(1).
</source>
        <extracomment>Option and command names stay as they are; FILE and PATH may be translated, keeping the layout.</extracomment>
        <translation>Utilisation&#xa0;: dravik wipe-free [--yes] [--verbose] [--report FICHIER] CHEMIN
         ou&#xa0;: dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report FICHIER] CHEMIN
Écrase l&apos;espace libre du volume qui contient CHEMIN, afin que les fichiers
supprimés auparavant ne puissent plus y être récupérés.

  -y, --yes            nettoyer sans demander d&apos;abord (nécessaire hors d&apos;un terminal)
  -v, --verbose        indiquer chaque étape du remplissage au fur et à mesure
      --report FICHIER écrire dans FICHIER ce que le nettoyage a atteint, sous
                         forme d&apos;un objet JSON
      --reach-ext4-margin  (root uniquement) remplir aussi les blocs qu&apos;ext4
                         réserve à ses propres métadonnées&#xa0;: cette marge est
                         abaissée pour la fin du remplissage puis rétablie (même
                         si Dravik est tué)&#xa0;; tant qu&apos;elle est abaissée, les
                         écritures différées d&apos;autres programmes peuvent échouer
  -h, --help           afficher cette aide et quitter

Le remplissage se fait dans des fichiers sans nom&#xa0;: un plantage ou Ctrl+C rend donc
l&apos;espace aussitôt&#xa0;; tant que le volume est plein, les écritures d&apos;autres programmes
sur ce volume peuvent échouer.  Sans --yes, dans un terminal, la commande indique
d&apos;abord le volume et son espace libre et demande confirmation.

Code de sortie&#xa0;: 0 si l&apos;espace libre a été nettoyé, 1 si une partie n&apos;a pas été
atteinte ou si le nettoyage a été refusé, a reçu la réponse Non ou a échoué,
2 en cas de mauvaise utilisation, 130 si Ctrl+C l&apos;a interrompu.  Voir dravik(1).
</translation>
    </message>
    <message>
        <source>Usage: dravik [FOLDER]
  or:  dravik --mark PATH...
  or:  dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report FILE] PATH...
  or:  dravik erase --trash [--yes] [--verbose] [--no-verify] [--report FILE]
  or:  dravik wipe-free [--yes] [--verbose] [--report FILE] PATH
  or:  dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report FILE] PATH
Destroy files and folder trees so that they cannot be got back.

With no arguments the window opens on the root folder; with a FOLDER (also written
folder=FOLDER) on that folder.  The words of FOLDER are joined by single blanks.

      --mark PATH...   open the window on the folder of the first PATH with the
                         files among the PATHs in that folder marked
  erase PATH...        erase files and folders without a window:
    -r, --recursive      erase folders and everything in them
    -y, --yes            erase without asking first (needed when not on a terminal)
    -v, --verbose        name each file and folder as it goes
        --no-verify      do not read each file back from the disk before deleting it
        --report FILE    write what became of every item to FILE, one JSON object a line
        --trash          erase everything in your trash (the home trash and each
                           volume&apos;s), with the records of where it came from;
                           the trash folders themselves are kept
  wipe-free PATH       overwrite the free space of the volume that holds PATH:
    -y, --yes            wipe without asking first (needed when not on a terminal)
    -v, --verbose        say each stage of the fill as it goes
        --report FILE    write what the wipe reached to FILE as one JSON object
        --reach-ext4-margin  (root only) also fill the blocks ext4 keeps for its own
                           metadata: that margin is lowered for the end of the fill
                           and put back after (also if Dravik is killed); while it is
                           lowered, other programs&apos; delayed writes can fail
  -h, --help           show this help and exit (after erase or wipe-free: its own help)
      --version        show the version and exit

Each file is overwritten once, lengthened, flushed to the disk, read back past the
page cache (a file that does not read back as written is kept), renamed to a random
name and deleted.  Links, devices, FIFOs and sockets are removed as names only.
Folder walks never follow a link to a folder nor enter another mounted file system.

</source>
        <extracomment>Option and command names stay as they are; FOLDER, FILE and PATH may be translated, keeping the layout.</extracomment>
        <translation>Utilisation&#xa0;: dravik [DOSSIER]
         ou&#xa0;: dravik --mark CHEMIN...
         ou&#xa0;: dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report FICHIER] CHEMIN...
         ou&#xa0;: dravik erase --trash [--yes] [--verbose] [--no-verify] [--report FICHIER]
         ou&#xa0;: dravik wipe-free [--yes] [--verbose] [--report FICHIER] CHEMIN
         ou&#xa0;: dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report FICHIER] CHEMIN
Détruit des fichiers et des arborescences de dossiers de sorte qu&apos;ils ne puissent
pas être récupérés.

Sans argument, la fenêtre s&apos;ouvre sur le dossier racine&#xa0;; avec un DOSSIER (qui
peut aussi s&apos;écrire folder=DOSSIER), sur ce dossier.  Les mots de DOSSIER sont
joints par des espaces simples.

      --mark CHEMIN... ouvrir la fenêtre sur le dossier du premier CHEMIN et y
                         marquer les fichiers qui figurent parmi les CHEMINs
  erase CHEMIN...      effacer des fichiers et des dossiers sans fenêtre&#xa0;:
    -r, --recursive      effacer les dossiers avec tout leur contenu
    -y, --yes            effacer sans demander d&apos;abord (nécessaire hors d&apos;un
                           terminal)
    -v, --verbose        nommer chaque fichier et chaque dossier au fur et à mesure
        --no-verify      ne pas relire chaque fichier sur le disque avant de le
                           supprimer
        --report FICHIER écrire dans FICHIER ce que chaque élément est devenu, un
                           objet JSON par ligne
        --trash          effacer tout le contenu de votre corbeille (celle du
                           dossier personnel et celle de chaque volume), avec les
                           informations sur sa provenance&#xa0;; les dossiers de la
                           corbeille eux-mêmes sont conservés
  wipe-free CHEMIN     écraser l&apos;espace libre du volume qui contient CHEMIN&#xa0;:
    -y, --yes            nettoyer sans demander d&apos;abord (nécessaire hors d&apos;un
                           terminal)
    -v, --verbose        indiquer chaque étape du remplissage au fur et à mesure
        --report FICHIER écrire dans FICHIER ce que le nettoyage a atteint, sous
                           forme d&apos;un objet JSON
        --reach-ext4-margin  (root uniquement) remplir aussi les blocs qu&apos;ext4
                           réserve à ses propres métadonnées&#xa0;: cette marge est
                           abaissée pour la fin du remplissage puis rétablie (même
                           si Dravik est tué)&#xa0;; tant qu&apos;elle est abaissée, les
                           écritures différées d&apos;autres programmes peuvent échouer
  -h, --help           afficher cette aide et quitter (après erase ou wipe-free&#xa0;:
                         l&apos;aide propre à la commande)
      --version        afficher la version et quitter

Chaque fichier est écrasé une fois, allongé, écrit sur le disque, relu en
contournant le cache de pages (un fichier qui ne se relit pas tel qu&apos;il a été
écrit est conservé), renommé avec un nom aléatoire puis supprimé.  Les liens,
périphériques, FIFO et sockets sont supprimés en tant que noms seulement.  Le
parcours des dossiers ne suit jamais un lien vers un dossier et n&apos;entre jamais
dans un autre système de fichiers monté.

</translation>
    </message>
    <message>
        <source>Exit status of erase: 0 when everything was erased, 1 when something was left,
2 on wrong usage, 130 when Ctrl+C ended it early.  A folder named &quot;erase&quot; or one starting with &quot;-&quot; opens as
./erase, or after &quot;--&quot;.  See dravik(1).
</source>
        <translation>Code de sortie d&apos;erase&#xa0;: 0 si tout a été effacé, 1 s&apos;il reste quelque chose,
2 en cas de mauvaise utilisation, 130 si Ctrl+C l&apos;a interrompue.  Un dossier
nommé «&#xa0;erase&#xa0;» ou dont le nom commence par «&#xa0;-&#xa0;» s&apos;ouvre sous la forme
./erase, ou après «&#xa0;--&#xa0;».  Voir dravik(1).
</translation>
    </message>
    <message>
        <source>Try &apos;dravik --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;dravik --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
</context>
<context>
    <name>CommandLineTool</name>
    <message>
        <source>volume %1: %2</source>
        <extracomment>%1: the volume&apos;s folder, %2: what an erase reaches on it.</extracomment>
        <translation>volume %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>%1 lies on %2, a file system of the kernel&apos;s settings and information, not of data on a disk.  Dravik does not erase anything there.  Nothing was deleted.</source>
        <translation>%1 se trouve sur %2, un système de fichiers qui contient des réglages et des informations du noyau, et non des données d&apos;un disque.  Dravik n&apos;y efface rien.  Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Nothing Deleted</source>
        <translation>Aucune suppression</translation>
    </message>
    <message>
        <source>Delete all selected files now?</source>
        <translation>Supprimer maintenant tous les fichiers sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY delete all the files that are marked.  Be absolutely sure that only the file(s) you want to have PERMANENTLY deleted are marked.</source>
        <translation>Répondre «&#xa0;Oui&#xa0;» supprimera DÉFINITIVEMENT tous les fichiers marqués.  Assurez-vous bien que seuls les fichiers que vous voulez supprimer DÉFINITIVEMENT sont marqués.</translation>
    </message>
    <message>
        <source>Total Files to Erase: %1</source>
        <translation>Fichiers à effacer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total Bytes to Erase: %1</source>
        <translation>Octets à effacer&#xa0;: %1</translation>
    </message>
    <message>
        <source>The following folder is empty, and no subfolders exist.  Would you like to remove it now?</source>
        <translation>Le dossier suivant est vide et ne contient aucun sous-dossier.  Voulez-vous le supprimer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY remove the folder.</source>
        <translation>Répondre «&#xa0;Oui&#xa0;» supprimera DÉFINITIVEMENT le dossier.</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY delete/remove the above folder, the folders beneath it, AND any and ALL files that may be in those folders!</source>
        <translation>Répondre «&#xa0;Oui&#xa0;» supprimera DÉFINITIVEMENT le dossier ci-dessus, les dossiers qu&apos;il contient ET TOUS les fichiers qui peuvent se trouver dans ces dossiers&#xa0;!</translation>
    </message>
    <message>
        <source>Delete the following folder and all the subfolders beneath it?</source>
        <translation>Supprimer le dossier suivant et tous ses sous-dossiers&#xa0;?</translation>
    </message>
    <message>
        <source>No files selected.  Delete the following folder and all the subfolders beneath it?</source>
        <translation>Aucun fichier sélectionné.  Supprimer le dossier suivant et tous ses sous-dossiers&#xa0;?</translation>
    </message>
    <message>
        <source>No files selected.  Delete all the files shown in the following folder now?</source>
        <translation>Aucun fichier sélectionné.  Supprimer les fichiers affichés du dossier ?</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY delete ALL the files!</source>
        <translation>Répondre «&#xa0;Oui&#xa0;» supprimera DÉFINITIVEMENT TOUS les fichiers&#xa0;!</translation>
    </message>
</context>
<context>
    <name>DeletionEngine</name>
    <message>
        <source>Deletion process aborted: no files or folders were deleted.</source>
        <translation>Suppression interrompue&#xa0;: aucun fichier ni dossier n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Deletion Aborted</source>
        <translation>Suppression interrompue</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder that was listed: it was moved, removed or replaced by a link.  Nothing was deleted.</source>
        <translation>Le dossier %1 n&apos;est plus celui qui était affiché&#xa0;: il a été déplacé, supprimé ou remplacé par un lien.  Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Folder Changed</source>
        <translation>Dossier modifié</translation>
    </message>
    <message>
        <source>Not Everything Was Erased</source>
        <translation>Tout n&apos;a pas été effacé</translation>
    </message>
    <message>
        <source>These were chosen but not erased:</source>
        <translation>Ces éléments ont été choisis mais pas effacés&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Deletion process aborted: %n file(s) were deleted.</source>
        <translation>
            <numerusform>Suppression interrompue&#xa0;: %n fichier a été supprimé.</numerusform>
            <numerusform>Suppression interrompue&#xa0;: %n fichiers ont été supprimés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EraseRun</name>
    <message>
        <source>Its data could not be overwritten through its other name %1: this name was kept.</source>
        <translation>Ses données n&apos;ont pas pu être écrasées via son autre nom %1&#xa0;: ce nom a été conservé.</translation>
    </message>
    <message>
        <source>Its data was overwritten through its other name %1.</source>
        <translation>Ses données ont été écrasées via son autre nom %1.</translation>
    </message>
    <message>
        <source>Its data was overwritten after all, through %1.</source>
        <translation>Ses données ont finalement été écrasées via %1.</translation>
    </message>
    <message>
        <source>It is another mounted file system: nothing on it was erased, and the folders above it stay.</source>
        <translation>C&apos;est un autre système de fichiers monté&#xa0;: rien n&apos;y a été effacé, et les dossiers qui le contiennent restent en place.</translation>
    </message>
    <message>
        <source>It changed after it was listed (it was moved or replaced by a link) and was not entered.</source>
        <translation>Il a changé après avoir été répertorié (déplacé ou remplacé par un lien) et n&apos;a pas été parcouru.</translation>
    </message>
</context>
<context>
    <name>Eraser</name>
    <message>
        <source>Unable to delete %1.  It may be in use by another program.  You may need to &quot;release&quot; it from the other program before continuing.  Try again?</source>
        <translation>Impossible de supprimer %1.  Le fichier est peut-être utilisé par un autre programme.  Vous devrez peut-être le «&#xa0;libérer&#xa0;» dans l&apos;autre programme avant de continuer.  Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Erasing Data in: %1</source>
        <translation>Effacement des données de&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bytes Erased: %1</source>
        <translation>Octets effacés&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1% Complete </source>
        <translation>%1&#xa0;% terminé </translation>
    </message>
    <message>
        <source>Files Erased: %1</source>
        <translation>Fichiers effacés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to Delete File</source>
        <translation>Impossible de supprimer le fichier</translation>
    </message>
</context>
<context>
    <name>FileEraser</name>
    <message>
        <source>The file is still there after it was deleted.</source>
        <translation>Le fichier est toujours là après sa suppression.</translation>
    </message>
    <message>
        <source>The data read back from the disk is not what was written.</source>
        <translation>Les données relues sur le disque ne sont pas celles qui ont été écrites.</translation>
    </message>
    <message>
        <source>Written to by another program during the erase: its name was kept.</source>
        <translation>Un autre programme y a écrit pendant l&apos;effacement&#xa0;: son nom a été conservé.</translation>
    </message>
    <message>
        <source>Changed by another program during the erase (written to, cut, or grown): what it holds now may not all have been overwritten, so its name was kept.</source>
        <translation>Modifié par un autre programme pendant l&apos;effacement (écrit, tronqué ou agrandi)&#xa0;: ce qu&apos;il contient maintenant n&apos;a peut-être pas été entièrement écrasé, son nom a donc été conservé.</translation>
    </message>
    <message>
        <source>It is a mount point: its data belongs to another file system and was not overwritten.</source>
        <translation>C&apos;est un point de montage&#xa0;: ses données appartiennent à un autre système de fichiers et n&apos;ont pas été écrasées.</translation>
    </message>
    <message>
        <source>Its data is shared with other names and was not overwritten.</source>
        <translation>Ses données sont partagées avec d&apos;autres noms et n&apos;ont pas été écrasées.</translation>
    </message>
    <message>
        <source>After it was overwritten, its name was given to another file, which was left as it is.</source>
        <translation>Après son écrasement, son nom a été donné à un autre fichier, qui a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Not overwritten: its data is shared with other names.</source>
        <translation>Non écrasé&#xa0;: ses données sont partagées avec d&apos;autres noms.</translation>
    </message>
    <message>
        <source>Stopped part way when the run was interrupted: the rest of it is as it was.</source>
        <translation>Arrêté en cours de route à l&apos;interruption de l&apos;opération&#xa0;: le reste est tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>It kept growing while it was erased: another program is writing to it.</source>
        <translation>Il a continué de grossir pendant l&apos;effacement&#xa0;: un autre programme y écrit.</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>ReadOnly</source>
        <extracomment>The attributes&apos; names in the file list&apos;s tag when it is sorted by date: &quot;[ReadOnly, Hidden]&quot;.</extracomment>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>date inconnue</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>lecture seule</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>caché</translation>
    </message>
    <message>
        <source>special</source>
        <translation>spécial</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderDeletion</name>
    <message>
        <source>The following folder appears to be a ROOT folder with subfolders.  Are you sure you want delete it?</source>
        <translation>Le dossier suivant semble être un dossier RACINE contenant des sous-dossiers.  Voulez-vous vraiment le supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Remember, answering &quot;Yes&quot; will PERMANENTLY delete/remove all the files in the above folder, the folders beneath it, AND any and ALL files that may be in those folders!</source>
        <translation>N&apos;oubliez pas&#xa0;: répondre «&#xa0;Oui&#xa0;» supprimera DÉFINITIVEMENT tous les fichiers du dossier ci-dessus, les dossiers qu&apos;il contient ET TOUS les fichiers qui peuvent se trouver dans ces dossiers&#xa0;!</translation>
    </message>
    <message>
        <source>Analyzing Data ...</source>
        <translation>Analyse des données...</translation>
    </message>
    <message>
        <source>Erasing Files ...</source>
        <translation>Effacement des fichiers...</translation>
    </message>
    <message>
        <source>Total Bytes to Erase: %1</source>
        <translation>Octets à effacer&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Total Files to Erase: %1 in %n folder(s)</source>
        <translation>
            <numerusform>Fichiers à effacer&#xa0;: %1 dans %n dossier</numerusform>
            <numerusform>Fichiers à effacer&#xa0;: %1 dans %n dossiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FreeSpaceFill</name>
    <message>
        <source>look at the volume</source>
        <translation>examiner le volume</translation>
    </message>
    <message>
        <source>make an unnamed file</source>
        <translation>créer un fichier sans nom</translation>
    </message>
    <message>
        <source>write the fill</source>
        <translation>écrire le remplissage</translation>
    </message>
    <message>
        <source>flush the fill</source>
        <translation>écrire le remplissage sur le disque</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWipe</name>
    <message>
        <source>The fill overwrites every block the file system has free.</source>
        <translation>Le remplissage écrase chaque bloc libre du système de fichiers.</translation>
    </message>
    <message>
        <source>The fill overwrites the free blocks; blocks still held by snapshots are not free and keep their old data.</source>
        <translation>Le remplissage écrase les blocs libres&#xa0;; les blocs encore retenus par des instantanés ne sont pas libres et gardent leurs anciennes données.</translation>
    </message>
    <message>
        <source>The fill overwrites the free blocks the device shows; cells the device has set aside or remapped may keep old data.</source>
        <translation>Le remplissage écrase les blocs libres que montre le périphérique&#xa0;; les cellules qu&apos;il a mises de côté ou réaffectées peuvent garder d&apos;anciennes données.</translation>
    </message>
    <message>
        <source>it lives in memory only: nothing of it is on a disk to wipe</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/run/user/1000&apos;: &quot;.</extracomment>
        <translation>il n&apos;existe qu&apos;en mémoire&#xa0;: aucune partie n&apos;en est sur un disque à nettoyer</translation>
    </message>
    <message>
        <source>it is on another machine: its free space cannot be reached from here</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/mnt/share&apos;: &quot;.</extracomment>
        <translation>il se trouve sur une autre machine&#xa0;: son espace libre est inaccessible d&apos;ici</translation>
    </message>
    <message>
        <source>it is stacked on another file system: wipe the free space of the one below</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/&apos;: &quot;.</extracomment>
        <translation>il est empilé sur un autre système de fichiers&#xa0;: nettoyez l&apos;espace libre de celui du dessous</translation>
    </message>
    <message>
        <source>Nothing is known of how this file system writes: the fill may not reach every free block.</source>
        <translation>On ignore comment ce système de fichiers écrit&#xa0;: le remplissage risque de ne pas atteindre tous les blocs libres.</translation>
    </message>
    <message>
        <source>--reach-ext4-margin is for root only: only root may lower ext4&apos;s metadata margin</source>
        <translation>--reach-ext4-margin est réservé à root&#xa0;: seul root peut abaisser la marge de métadonnées d&apos;ext4</translation>
    </message>
    <message>
        <source>volume %1: %2</source>
        <extracomment>%1: the volume&apos;s root folder; %2: why its free space is not wiped.</extracomment>
        <translation>volume %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>volume %1 is read-only: nothing can be written to it</source>
        <translation>le volume %1 est en lecture seule&#xa0;: rien ne peut y être écrit</translation>
    </message>
    <message>
        <source>volume %1 has no free space: there is nothing to wipe</source>
        <translation>le volume %1 n&apos;a pas d&apos;espace libre&#xa0;: il n&apos;y a rien à nettoyer</translation>
    </message>
    <message>
        <source>%1: %2: open a folder of this volume that you can write to, and wipe from there</source>
        <extracomment>%1: the folder; %2: the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>%1&#xa0;: %2&#xa0;: ouvrez un dossier de ce volume où vous pouvez écrire, et nettoyez depuis celui-ci</translation>
    </message>
    <message>
        <source>%1: %2: name a folder you can write to on the same volume</source>
        <translation>%1&#xa0;: %2&#xa0;: indiquez un dossier du même volume où vous pouvez écrire</translation>
    </message>
    <message>
        <source>volume %1 has no ext4 metadata margin to reach: --reach-ext4-margin is for ext4 volumes</source>
        <translation>le volume %1 n&apos;a pas de marge de métadonnées ext4 à atteindre&#xa0;: --reach-ext4-margin est pour les volumes ext4</translation>
    </message>
    <message>
        <source>%1 at most</source>
        <extracomment>A journal&apos;s size where only a bound is known: &quot;128.0 MiB at most&quot;.</extracomment>
        <translation>%1 au plus</translation>
    </message>
    <message>
        <source>volume %1 is being wiped already by another Dravik: one wipe at a time on a volume</source>
        <translation>le volume %1 est déjà en cours de nettoyage par un autre Dravik&#xa0;: un seul nettoyage à la fois par volume</translation>
    </message>
    <message>
        <source>Volume %1 (%2)</source>
        <extracomment>%1: the volume&apos;s root folder; %2: what an erase reaches there.</extracomment>
        <translation>Volume %1 (%2)</translation>
    </message>
    <message>
        <source>%1 free; at about %2/s that takes about %3.</source>
        <extracomment>%1: the free space; %2: the pace (&quot;100.0 MiB&quot;); %3: the time (&quot;1:23&quot;).</extracomment>
        <translation>%1 libres&#xa0;; à environ %2/s, cela prend environ %3.</translation>
    </message>
    <message>
        <source>Then its journal (%1) is rewritten, so that old copies of names in it are overwritten too.</source>
        <translation>Puis son journal (%1) est réécrit, afin que les anciennes copies de noms qu&apos;il contient soient aussi écrasées.</translation>
    </message>
    <message>
        <source>%1 kept for the administrator are not reached; a wipe as administrator is offered after.</source>
        <translation>%1 réservés à l&apos;administrateur ne sont pas atteints&#xa0;; un nettoyage en tant qu&apos;administrateur est proposé ensuite.</translation>
    </message>
    <message>
        <source>%1 kept for root are not reached; run as root to reach them.</source>
        <translation>%1 réservés à root ne sont pas atteints&#xa0;; lancez en tant que root pour les atteindre.</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata are reached: that margin is lowered for the end of the fill and put back after; meanwhile other programs&apos; delayed writes can fail.</source>
        <translation>%1 qu&apos;ext4 garde pour ses métadonnées sont atteints&#xa0;: cette marge est abaissée pour la fin du remplissage puis rétablie&#xa0;; entre-temps, les écritures différées d&apos;autres programmes peuvent échouer.</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata are not reached; dravik wipe-free --reach-ext4-margin reaches them.</source>
        <translation>%1 qu&apos;ext4 garde pour ses métadonnées ne sont pas atteints&#xa0;; dravik wipe-free --reach-ext4-margin les atteint.</translation>
    </message>
    <message>
        <source>While it is full, other programs&apos; writes to this volume can fail.</source>
        <translation>Tant qu&apos;il est plein, les écritures d&apos;autres programmes sur ce volume peuvent échouer.</translation>
    </message>
    <message>
        <source>Wiped the free space of volume %1: %2 written in %3, the volume full for %4 s.</source>
        <extracomment>%1: the volume&apos;s root folder; %2: the bytes written; %3: the time taken (&quot;1:23&quot;); %4: the seconds the volume was full (&quot;0.4&quot;).</extracomment>
        <translation>Espace libre du volume %1 nettoyé&#xa0;: %2 écrits en %3, le volume étant resté plein %4&#xa0;s.</translation>
    </message>
    <message>
        <source>Wiped %1 of %2 free on volume %3 in %4, the volume full for %5 s</source>
        <extracomment>%1: the bytes written; %2: the free space; %3: the volume&apos;s root folder; %4: the time taken (&quot;1:23&quot;); %5: the seconds the volume was full (&quot;0.4&quot;). Other clauses may follow, after &quot;; &quot;.</extracomment>
        <translation>%1 sur %2 d&apos;espace libre nettoyés sur le volume %3 en %4, le volume étant resté plein %5&#xa0;s</translation>
    </message>
    <message>
        <source>Wiped %1 of %2 free on volume %3 in %4</source>
        <extracomment>%1: the bytes written; %2: the free space; %3: the volume&apos;s root folder; %4: the time taken (&quot;1:23&quot;). Other clauses follow, after &quot;; &quot;.</extracomment>
        <translation>%1 sur %2 d&apos;espace libre nettoyés sur le volume %3 en %4</translation>
    </message>
    <message>
        <source>%1 reachable only as root were not: files removed recently may be there; a wipe as administrator reaches them</source>
        <extracomment>A clause after &quot;; &quot;. %1: the bytes not reached.</extracomment>
        <translation>%1 accessibles seulement à root n&apos;ont pas été atteints&#xa0;: des fichiers supprimés récemment peuvent s&apos;y trouver&#xa0;; un nettoyage en tant qu&apos;administrateur les atteint</translation>
    </message>
    <message>
        <source>%1 reachable only as root were not: files removed recently may be there; %2 reaches them</source>
        <extracomment>A clause after &quot;; &quot;. %1: the bytes not reached; %2: the command that reaches them.</extracomment>
        <translation>%1 accessibles seulement à root n&apos;ont pas été atteints&#xa0;: des fichiers supprimés récemment peuvent s&apos;y trouver&#xa0;; %2 les atteint</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata were not: files removed recently may be there; %2 reaches them</source>
        <extracomment>A clause after &quot;; &quot;. %1: the bytes not reached; %2: the command that reaches them.</extracomment>
        <translation>%1 qu&apos;ext4 garde pour ses métadonnées n&apos;ont pas été atteints&#xa0;: des fichiers supprimés récemment peuvent s&apos;y trouver&#xa0;; %2 les atteint</translation>
    </message>
    <message>
        <source>the volume never said it was full: some free space may not have been reached</source>
        <extracomment>The last clause, after &quot;; &quot;.</extracomment>
        <translation>le volume n&apos;a jamais signalé être plein&#xa0;: une partie de l&apos;espace libre n&apos;a peut-être pas été atteinte</translation>
    </message>
    <message>
        <source>The journal (%1) was rewritten: its old copies of names are overwritten.</source>
        <translation>Le journal (%1) a été réécrit&#xa0;: ses anciennes copies de noms sont écrasées.</translation>
    </message>
    <message>
        <source>Not reached: the journal could not be rewritten (%1: %2); old copies of names may remain in it.</source>
        <extracomment>%1: the step that failed; %2: the system&apos;s reason.</extracomment>
        <translation>Non atteint&#xa0;: le journal n&apos;a pas pu être réécrit (%1&#xa0;: %2)&#xa0;; d&apos;anciennes copies de noms peuvent y rester.</translation>
    </message>
    <message>
        <source>Not reached: cells the device set aside; run as root to have the free space discarded.</source>
        <translation>Non atteintes&#xa0;: les cellules que le périphérique a mises de côté&#xa0;; lancez en tant que root pour que le périphérique abandonne l&apos;espace libre.</translation>
    </message>
    <message>
        <source>The device was not asked to discard the free space: %1.</source>
        <translation>Le périphérique n&apos;a pas été invité à abandonner l&apos;espace libre&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The device was asked to discard %1 of free space; what it does with cells it set aside is its own.</source>
        <translation>Le périphérique a été invité à abandonner %1 d&apos;espace libre&#xa0;; ce qu&apos;il fait des cellules mises de côté ne regarde que lui.</translation>
    </message>
    <message>
        <source>Not reached: %1 kept for root.</source>
        <translation>Non atteints&#xa0;: %1 réservés à root.</translation>
    </message>
    <message>
        <source>Not reached: %1 ext4 keeps for its metadata.</source>
        <translation>Non atteints&#xa0;: %1 qu&apos;ext4 garde pour ses métadonnées.</translation>
    </message>
    <message>
        <source>ext4&apos;s metadata margin could not be put back (see the log); it is back at the next mount.</source>
        <translation>La marge de métadonnées d&apos;ext4 n&apos;a pas pu être rétablie (voir le fichier journal)&#xa0;; elle revient au prochain montage.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %1 entries that earlier wipes which ended early had left in %2.</source>
        <extracomment>%1: how many entries; %2: the folder.</extracomment>
        <translation>
            <numerusform>%1 entrée supprimée, laissée dans %2 par un nettoyage antérieur interrompu.</numerusform>
            <numerusform>%1 entrées supprimées, laissées dans %2 par des nettoyages antérieurs interrompus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JournalChurn</name>
    <message>
        <source>make its private folder</source>
        <translation>créer son dossier privé</translation>
    </message>
    <message>
        <source>open its private folder</source>
        <translation>ouvrir son dossier privé</translation>
    </message>
    <message>
        <source>remove its private folder</source>
        <translation>supprimer son dossier privé</translation>
    </message>
    <message>
        <source>commit a change</source>
        <translation>valider une modification</translation>
    </message>
    <message>
        <source>read the journal&apos;s figures</source>
        <translation>lire les chiffres du journal</translation>
    </message>
    <message>
        <source>drive the journal</source>
        <translation>faire avancer le journal</translation>
    </message>
    <message>
        <source>remove a folder</source>
        <translation>supprimer un dossier</translation>
    </message>
    <message>
        <source>make a folder</source>
        <translation>créer un dossier</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dravik is already running, launch another instance of it now?</source>
        <translation>Dravik est déjà en cours d&apos;exécution.  Lancer maintenant une autre instance&#xa0;?</translation>
    </message>
    <message>
        <source>ALREADY RUNNING</source>
        <translation>DÉJÀ EN COURS D&apos;EXÉCUTION</translation>
    </message>
</context>
<context>
    <name>MarkPlan</name>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>None of these could be found, so nothing is marked:</source>
        <translation>Aucun de ces éléments n&apos;a été trouvé, rien n&apos;est donc marqué&#xa0;:</translation>
    </message>
    <message>
        <source>The folder %1 was opened to be erased whole; nothing else is marked with it.  These were left out; erase them separately:</source>
        <translation>Le dossier %1 a été ouvert pour être effacé en entier&#xa0;; rien d&apos;autre n&apos;est marqué avec lui.  Ces éléments ont été laissés de côté&#xa0;; effacez-les séparément&#xa0;:</translation>
    </message>
    <message>
        <source>A folder is not marked with files: it is erased whole, opened on its own (Delete with nothing marked).  These folders were left out:</source>
        <extracomment>&quot;Delete&quot; is the File menu&apos;s command.</extracomment>
        <translation>Un dossier n&apos;est pas marqué avec des fichiers&#xa0;: il est effacé en entier, ouvert seul (Supprimer sans rien marquer).  Ces dossiers ont été laissés de côté&#xa0;:</translation>
    </message>
    <message>
        <source>Only files in %1 can be marked at a time.  These were left out; erase them separately:</source>
        <translation>Seuls des fichiers de %1 peuvent être marqués à la fois.  Ces éléments ont été laissés de côté&#xa0;; effacez-les séparément&#xa0;:</translation>
    </message>
    <message>
        <source>These could not be found:</source>
        <translation>Ces éléments sont introuvables&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 Gio</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 Tio</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 Pio</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 Eio</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1%  %2 of %3</source>
        <extracomment>The progress line&apos;s start: the percentage done (right-justified in three places), two blanks, then the bytes written of all to write.</extracomment>
        <translation>%1&#xa0;%  %2 sur %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 file(s)</source>
        <translation>
            <numerusform>%1 sur %2 fichier</numerusform>
            <numerusform>%1 sur %2 fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/s, %2 left</source>
        <extracomment>The pace and the time left: &quot;85.3 MiB/s, 0:21 left&quot;.</extracomment>
        <translation>%1/s, reste %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The pace alone: &quot;85.3 MiB/s&quot;.</extracomment>
        <translation>%1/s</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Nothing was under the name any more when it was looked at before the question.</source>
        <translation>Il n&apos;y avait plus rien sous ce nom quand il a été examiné avant la question.</translation>
    </message>
    <message>
        <source>lies on %1, a file system of the kernel&apos;s settings and information, not of data on a disk; nothing there is erased</source>
        <extracomment>Why a path named is refused, after the path: %1 is the file system&apos;s name (proc, sysfs).</extracomment>
        <translation>se trouve sur %1, un système de fichiers des réglages et informations du noyau, pas de données sur un disque&#xa0;; rien n&apos;y est effacé</translation>
    </message>
    <message>
        <source>is a mount point; it is left as it is</source>
        <extracomment>Why a path named is refused, after the path.</extracomment>
        <translation>est un point de montage&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>refusing to erase &quot;.&quot; or &quot;..&quot;</source>
        <translation>refus d&apos;effacer «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;»</translation>
    </message>
    <message>
        <source>is a folder; erase it and everything in it with --recursive</source>
        <translation>est un dossier&#xa0;; effacez-le avec tout son contenu grâce à --recursive</translation>
    </message>
    <message>
        <source>is the root folder of a volume and is never erased; name what is in it instead</source>
        <translation>est le dossier racine d&apos;un volume et n&apos;est jamais effacé&#xa0;; indiquez plutôt ce qu&apos;il contient</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1% Complete </source>
        <translation>%1&#xa0;% terminé </translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>not a file name</source>
        <translation>ce n&apos;est pas un nom de fichier</translation>
    </message>
    <message>
        <source>it would lie inside a folder being erased</source>
        <translation>il se trouverait dans un dossier en cours d&apos;effacement</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a file of this user&apos;s own with a single name</source>
        <translation>ce n&apos;est pas un fichier propre à cet utilisateur et doté d&apos;un seul nom</translation>
    </message>
    <message>
        <source>it is one of the files being erased</source>
        <translation>c&apos;est l&apos;un des fichiers en cours d&apos;effacement</translation>
    </message>
    <message>
        <source>dravik: the report %1 cannot be written (%2); nothing was erased
</source>
        <translation>dravik: le rapport %1 ne peut pas être écrit (%2)&#xa0;; rien n&apos;a été effacé
</translation>
    </message>
    <message>
        <source>dravik: the report %1 cannot be written (%2); nothing was written
</source>
        <translation>dravik: le rapport %1 ne peut pas être écrit (%2)&#xa0;; rien n&apos;a été écrit
</translation>
    </message>
    <message>
        <source>dravik: the report %1 could not be written: %2
</source>
        <translation>dravik: le rapport %1 n&apos;a pas pu être écrit&#xa0;: %2
</translation>
    </message>
</context>
<context>
    <name>RunRecord</name>
    <message>
        <source>%1: %2</source>
        <extracomment>An item&apos;s state and why it ended so: &quot;Data overwritten, name kept: Permission denied&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Effacé</translation>
    </message>
    <message>
        <source>Data overwritten, name kept</source>
        <translation>Données écrasées, nom conservé</translation>
    </message>
    <message numerus="yes">
        <source>Partly overwritten (%1 of %2 byte(s)), name kept</source>
        <translation>
            <numerusform>Partiellement écrasé (%1 sur %2 octet), nom conservé</numerusform>
            <numerusform>Partiellement écrasé (%1 sur %2 octets), nom conservé</numerusform>
        </translation>
    </message>
    <message>
        <source>Not touched</source>
        <translation>Laissé intact</translation>
    </message>
    <message>
        <source>Gone before it was reached</source>
        <translation>Disparu avant d&apos;être atteint</translation>
    </message>
    <message>
        <source>Name removed</source>
        <translation>Nom supprimé</translation>
    </message>
    <message>
        <source>Partly erased</source>
        <translation>Partiellement effacé</translation>
    </message>
    <message>
        <source>Changed by another program during the erase, name kept</source>
        <translation>Modifié par un autre programme pendant l&apos;effacement, nom conservé</translation>
    </message>
    <message>
        <source>Its data is kept by another name that was not chosen.</source>
        <translation>Ses données sont conservées par un autre nom qui n&apos;a pas été choisi.</translation>
    </message>
    <message>
        <source>Not erased: the run was cancelled before it was reached.</source>
        <translation>Non effacé&#xa0;: l&apos;opération a été annulée avant de l&apos;atteindre.</translation>
    </message>
    <message>
        <source>Changed since it was chosen (moved away or replaced): not touched.</source>
        <translation>Modifié depuis qu&apos;il a été choisi (déplacé ou remplacé)&#xa0;: laissé intact.</translation>
    </message>
    <message>
        <source>Nothing was under the name any more when the run reached it.</source>
        <translation>Il n&apos;y avait plus rien sous ce nom quand l&apos;opération l&apos;a atteint.</translation>
    </message>
    <message>
        <source>The run was cancelled before anything in this folder was erased; it is as it was.</source>
        <translation>L&apos;opération a été annulée avant que quoi que ce soit ne soit effacé dans ce dossier&#xa0;; il est resté tel quel.</translation>
    </message>
    <message>
        <source>Interrupted before anything in this folder was erased; it is as it was.</source>
        <translation>Interrompu avant que quoi que ce soit ne soit effacé dans ce dossier&#xa0;; il est resté tel quel.</translation>
    </message>
    <message numerus="yes">
        <source>The run was cancelled before everything in this folder was erased: %1 of its files was erased; the others are still there.</source>
        <translation>
            <numerusform>L&apos;opération a été annulée avant que tout ne soit effacé dans ce dossier&#xa0;: %1 de ses fichiers a été effacé&#xa0;; les autres sont toujours là.</numerusform>
            <numerusform>L&apos;opération a été annulée avant que tout ne soit effacé dans ce dossier&#xa0;: %1 de ses fichiers ont été effacés&#xa0;; les autres sont toujours là.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Interrupted before everything in this folder was erased: %1 of its files was erased; the others are still there.</source>
        <translation>
            <numerusform>Interrompu avant que tout ne soit effacé dans ce dossier&#xa0;: %1 de ses fichiers a été effacé&#xa0;; les autres sont toujours là.</numerusform>
            <numerusform>Interrompu avant que tout ne soit effacé dans ce dossier&#xa0;: %1 de ses fichiers ont été effacés&#xa0;; les autres sont toujours là.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptErase</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 fichier</numerusform>
            <numerusform>%1 fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s)</source>
        <translation>
            <numerusform>%1 dossier</numerusform>
            <numerusform>%1 dossiers</numerusform>
        </translation>
    </message>
    <message>
        <source>dravik: interrupted again: stopping the files begun at their next block
</source>
        <translation>dravik: interrompu de nouveau&#xa0;: les fichiers commencés s&apos;arrêtent à leur prochain bloc
</translation>
    </message>
    <message>
        <source>The trash is empty.
</source>
        <translation>La corbeille est vide.
</translation>
    </message>
    <message>
        <source>dravik: not erasing without --yes: standard input is not a terminal, so no one can answer the question
</source>
        <translation>dravik: pas d&apos;effacement sans --yes&#xa0;: l&apos;entrée standard n&apos;est pas un terminal, personne ne peut donc répondre à la question
</translation>
    </message>
    <message>
        <source>Nothing was erased.
</source>
        <translation>Rien n&apos;a été effacé.
</translation>
    </message>
    <message>
        <source>dravik: about to erase %1 (%2) and remove %3:
</source>
        <translation>dravik: sur le point d&apos;effacer %1 (%2) et de supprimer %3&#xa0;:
</translation>
    </message>
    <message>
        <source>dravik: about to erase %1 (%2):
</source>
        <translation>dravik: sur le point d&apos;effacer %1 (%2)&#xa0;:
</translation>
    </message>
    <message>
        <source>%1 (with everything in it)</source>
        <translation>%1 (avec tout son contenu)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>They cannot be got back.  Erase them? [y/N] </source>
        <extracomment>The answers read are y and yes, whatever the language: the [y/N] stays as it is.</extracomment>
        <translation>Cette opération est irréversible.  Effacer&#xa0;? [y/N] </translation>
    </message>
    <message>
        <source>removed folder %1
</source>
        <translation>dossier supprimé&#xa0;: %1
</translation>
    </message>
    <message>
        <source>removed %1 (a link or special file: removed as a name, not opened)
</source>
        <translation>supprimé&#xa0;: %1 (un lien ou un fichier spécial&#xa0;: supprimé en tant que nom, sans être ouvert)
</translation>
    </message>
    <message>
        <source>erased %1
</source>
        <translation>effacé&#xa0;: %1
</translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s) partly erased</source>
        <translation>
            <numerusform>%1 dossier partiellement effacé</numerusform>
            <numerusform>%1 dossiers partiellement effacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 path(s) named that could not be erased</source>
        <translation>
            <numerusform>%1 chemin indiqué qui n&apos;a pas pu être effacé</numerusform>
            <numerusform>%1 chemins indiqués qui n&apos;ont pas pu être effacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) changed since they were named</source>
        <translation>
            <numerusform>%1 fichier modifié depuis qu&apos;il a été indiqué</numerusform>
            <numerusform>%1 fichiers modifiés depuis qu&apos;ils ont été indiqués</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) changed by another program during the erase</source>
        <translation>
            <numerusform>%1 fichier modifié par un autre programme pendant l&apos;effacement</numerusform>
            <numerusform>%1 fichiers modifiés par un autre programme pendant l&apos;effacement</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) gone before they were reached</source>
        <translation>
            <numerusform>%1 fichier disparu avant d&apos;être atteint</numerusform>
            <numerusform>%1 fichiers disparus avant d&apos;être atteints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the data of %1 file(s) with other hard links</source>
        <translation>
            <numerusform>les données de %1 fichier ayant d&apos;autres liens physiques</numerusform>
            <numerusform>les données de %1 fichiers ayant d&apos;autres liens physiques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the data of %1 file(s) kept by names that were not chosen</source>
        <translation>
            <numerusform>les données de %1 fichier, conservées par des noms qui n&apos;ont pas été choisis</numerusform>
            <numerusform>les données de %1 fichiers, conservées par des noms qui n&apos;ont pas été choisis</numerusform>
        </translation>
    </message>
    <message>
        <source>everything not reached before the interruption</source>
        <translation>tout ce qui n&apos;a pas été atteint avant l&apos;interruption</translation>
    </message>
    <message numerus="yes">
        <source>dravik: interrupted: finishing %1 file(s) already begun (interrupt again to stop them at once)
</source>
        <translation>
            <numerusform>dravik: interrompu&#xa0;: achèvement de %1 fichier déjà commencé (interrompez de nouveau pour l&apos;arrêter aussitôt)
</numerusform>
            <numerusform>dravik: interrompu&#xa0;: achèvement de %1 fichiers déjà commencés (interrompez de nouveau pour les arrêter aussitôt)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>erased %1 file(s) (%2)</source>
        <translation>
            <numerusform>%1 fichier effacé (%2)</numerusform>
            <numerusform>%1 fichiers effacés (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, removed %2 folder(s)</source>
        <translation>
            <numerusform>%1, %2 dossier supprimé</numerusform>
            <numerusform>%1, %2 dossiers supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>dravik: %1; left: %2
</source>
        <translation>dravik: %1&#xa0;; il reste&#xa0;: %2
</translation>
    </message>
</context>
<context>
    <name>ScriptWipeFree</name>
    <message>
        <source>journal: %1% of it rewritten</source>
        <translation>journal&#xa0;: %1&#xa0;% réécrit</translation>
    </message>
    <message>
        <source>handing the filled space back: the last flush</source>
        <translation>restitution de l&apos;espace rempli&#xa0;: la dernière écriture sur le disque</translation>
    </message>
    <message>
        <source>asking the device to discard the free space: %1% of the volume gone through</source>
        <translation>demande au périphérique d&apos;abandonner l&apos;espace libre&#xa0;: %1&#xa0;% du volume parcouru</translation>
    </message>
    <message>
        <source>dravik: about to wipe the free space of this volume:
</source>
        <translation>dravik: sur le point de nettoyer l&apos;espace libre de ce volume&#xa0;:
</translation>
    </message>
    <message>
        <source>Wipe it? [y/N] </source>
        <extracomment>The answers read are y and yes, whatever the language: the [y/N] stays as it is.</extracomment>
        <translation>Le nettoyer&#xa0;? [y/N] </translation>
    </message>
    <message>
        <source>dravik: not wiping without --yes: standard input is not a terminal, so no one can answer the question
</source>
        <translation>dravik: pas de nettoyage sans --yes&#xa0;: l&apos;entrée standard n&apos;est pas un terminal, personne ne peut donc répondre à la question
</translation>
    </message>
    <message>
        <source>Nothing was written.
</source>
        <translation>Rien n&apos;a été écrit.
</translation>
    </message>
    <message>
        <source>the question was answered No</source>
        <translation>la question a reçu la réponse Non</translation>
    </message>
    <message>
        <source>dravik: interrupted: the fill was let go at once; %1 of %2 free had been overwritten
</source>
        <translation>dravik: interrompu&#xa0;: le remplissage a été aussitôt libéré&#xa0;; %1 sur %2 d&apos;espace libre avaient été écrasés
</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>The reason in the report of a wipe interrupted while it filled the free space.</extracomment>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>dravik: interrupted: the free space was wiped; the journal was not yet rewritten, so old copies of names may remain in it
</source>
        <translation>dravik: interrompu&#xa0;: l&apos;espace libre a été nettoyé&#xa0;; le journal n&apos;a pas encore été réécrit, d&apos;anciennes copies de noms peuvent donc y subsister
</translation>
    </message>
    <message>
        <source>interrupted while the journal was rewritten</source>
        <translation>interrompu pendant la réécriture du journal</translation>
    </message>
    <message>
        <source>dravik: interrupted: the free space was wiped and the journal rewritten; the device was not asked to discard all of the free space
</source>
        <translation>dravik: interrompu&#xa0;: l&apos;espace libre a été nettoyé et le journal réécrit&#xa0;; il n&apos;a pas été demandé au périphérique d&apos;abandonner tout l&apos;espace libre
</translation>
    </message>
    <message>
        <source>interrupted while the free space was discarded</source>
        <translation>interrompu pendant l&apos;abandon de l&apos;espace libre</translation>
    </message>
    <message>
        <source>dravik: wipe-free: volume %1: %2; the fill was let go
</source>
        <translation>dravik: wipe-free: volume %1&#xa0;: %2&#xa0;; le remplissage a été libéré
</translation>
    </message>
    <message numerus="yes">
        <source>filled %1, then %2 one-block files; flushed and let go
</source>
        <translation>
            <numerusform>%1 remplis, puis %2 fichier d&apos;un bloc&#xa0;; le tout écrit sur le disque puis libéré
</numerusform>
            <numerusform>%1 remplis, puis %2 fichiers d&apos;un bloc&#xa0;; le tout écrit sur le disque puis libéré
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>journal: %1 changes committed
</source>
        <translation>
            <numerusform>journal&#xa0;: %1 modification validée
</numerusform>
            <numerusform>journal&#xa0;: %1 modifications validées
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpecialFiles</name>
    <message>
        <source>Some files marked to delete have attributes set that indicate they are &quot;special&quot; files.  Files with attributes such as &quot;ReadOnly&quot;, &quot;Hidden&quot;, and &quot;System&quot; are generally not meant to be deleted.  Sometimes these files can be essential to your operating system or other programs and deleting them can have harmful consequences.  On the other hand, certain programs (or viruses) may have flagged these files improperly.  The main point in this message is to give you the opportunity to be absolutely sure you have only marked files that you intend to delete since getting them back after deletion will not be possible!</source>
        <extracomment>&quot;ReadOnly&quot;, &quot;Hidden&quot; and &quot;System&quot; are the words the file list shows for these attributes.</extracomment>
        <translation>Certains fichiers marqués pour être supprimés ont des attributs qui indiquent qu&apos;il s&apos;agit de fichiers «&#xa0;spéciaux&#xa0;».  Les fichiers ayant des attributs tels que «&#xa0;Lecture seule&#xa0;», «&#xa0;Caché&#xa0;» et «&#xa0;Système&#xa0;» ne sont généralement pas destinés à être supprimés.  Ces fichiers peuvent parfois être indispensables à votre système d&apos;exploitation ou à d&apos;autres programmes, et les supprimer peut avoir des conséquences fâcheuses.  D&apos;un autre côté, certains programmes (ou virus) peuvent avoir marqué ces fichiers à tort.  Ce message a surtout pour but de vous permettre de vous assurer que vous n&apos;avez marqué que des fichiers que vous avez l&apos;intention de supprimer, car il ne sera pas possible de les récupérer après la suppression&#xa0;!</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to delete all selected files now?</source>
        <translation>Voulez-vous vraiment supprimer maintenant tous les fichiers sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>SPECIAL FILES HAVE BEEN MARKED</source>
        <translation>DES FICHIERS SPÉCIAUX ONT ÉTÉ MARQUÉS</translation>
    </message>
</context>
<context>
    <name>VolumeVerdict</name>
    <message>
        <source>an unknown file system</source>
        <extracomment>Stands for the file system&apos;s name (&quot;ext4&quot;) at the start of a volume&apos;s line.</extracomment>
        <translation>un système de fichiers inconnu</translation>
    </message>
    <message>
        <source>%1 on a spinning disk</source>
        <extracomment>%1: the file system (&quot;ext4&quot;, &quot;btrfs (copy-on-write)&quot;).</extracomment>
        <translation>%1 sur un disque dur à plateaux</translation>
    </message>
    <message>
        <source>%1 on an SSD or flash drive</source>
        <extracomment>%1: the file system (&quot;ext4&quot;, &quot;btrfs (copy-on-write)&quot;).</extracomment>
        <translation>%1 sur un SSD ou une mémoire flash</translation>
    </message>
    <message>
        <source>%1 (memory only): nothing here reaches a disk; the files live in memory, and in swap if the system uses it.</source>
        <translation>%1 (mémoire uniquement)&#xa0;: rien ici n&apos;atteint un disque&#xa0;; les fichiers résident en mémoire, et dans l&apos;espace d&apos;échange si le système en utilise un.</translation>
    </message>
    <message>
        <source>%1, in a folder synced to a cloud service: the service and the other synced devices keep copies the erase cannot reach.</source>
        <translation>%1, dans un dossier synchronisé avec un service en ligne&#xa0;: le service et les autres appareils synchronisés gardent des copies que l&apos;effacement ne peut atteindre.</translation>
    </message>
    <message>
        <source>%1 (stacked on another file system): the erase reaches the upper layer only; files of a lower layer are not touched.</source>
        <translation>%1 (empilé sur un autre système de fichiers)&#xa0;: l&apos;effacement n&apos;atteint que la couche supérieure&#xa0;; les fichiers d&apos;une couche inférieure ne sont pas touchés.</translation>
    </message>
    <message>
        <source>%1 (network or cloud): the server keeps the files and may keep copies or snapshots the erase cannot reach.</source>
        <translation>%1 (réseau ou stockage en ligne)&#xa0;: le serveur garde les fichiers et peut garder des copies ou des instantanés que l&apos;effacement ne peut atteindre.</translation>
    </message>
    <message>
        <source>%1 (FUSE): a program behind it stores the files and may keep copies the erase cannot reach.</source>
        <translation>%1 (FUSE)&#xa0;: les fichiers sont stockés par un programme, qui peut garder des copies que l&apos;effacement ne peut atteindre.</translation>
    </message>
    <message>
        <source>%1 (log-structured)</source>
        <translation>%1 (structuré en journal)</translation>
    </message>
    <message>
        <source>%1 (copy-on-write)</source>
        <translation>%1 (copie à l&apos;écriture)</translation>
    </message>
    <message>
        <source>%1: the overwrite goes to new blocks; the old ones stay on the disk until they are reused.</source>
        <translation>%1&#xa0;: l&apos;écrasement se fait dans de nouveaux blocs&#xa0;; les anciens restent sur le disque jusqu&apos;à leur réutilisation.</translation>
    </message>
    <message>
        <source>Full-disk encryption protects them.</source>
        <translation>Le chiffrement du disque entier les protège.</translation>
    </message>
    <message>
        <source>%1: files here share blocks with copies (reflinks): their overwrite goes to new blocks and the shared old ones stay.</source>
        <translation>%1&#xa0;: des fichiers ici partagent des blocs avec des copies (reflinks)&#xa0;: leur écrasement se fait dans de nouveaux blocs et les anciens blocs partagés restent.</translation>
    </message>
    <message>
        <source>%1: Dravik does not know how this file system stores data; the erase may not reach every copy.</source>
        <translation>%1&#xa0;: Dravik ne sait pas comment ce système de fichiers stocke les données&#xa0;; l&apos;effacement risque de ne pas atteindre toutes les copies.</translation>
    </message>
    <message>
        <source>%1: flash keeps old cells the erase cannot reach; full-disk encryption protects them.</source>
        <translation>%1&#xa0;: la mémoire flash garde d&apos;anciennes cellules que l&apos;effacement ne peut atteindre&#xa0;; le chiffrement du disque entier les protège.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; blocks, but old contents may stay in the journal for a while.</source>
        <translation>%1&#xa0;: l&apos;effacement écrase les blocs des fichiers, mais d&apos;anciens contenus peuvent rester un moment dans le journal.</translation>
    </message>
    <message>
        <source>%1 with data=journal</source>
        <translation>%1 avec data=journal</translation>
    </message>
    <message>
        <source>%1 (copy-on-write switched off in this folder)</source>
        <translation>%1 (copie à l&apos;écriture désactivée dans ce dossier)</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks.</source>
        <translation>%1&#xa0;: l&apos;effacement écrase les blocs des fichiers eux-mêmes.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks, except blocks a snapshot still shares.</source>
        <translation>%1&#xa0;: l&apos;effacement écrase les blocs des fichiers eux-mêmes, sauf ceux qu&apos;un instantané partage encore.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks (the kind of disk could not be told; on flash, old cells may keep the data).</source>
        <translation>%1&#xa0;: l&apos;effacement écrase les blocs des fichiers eux-mêmes (le type de disque n&apos;a pas pu être déterminé&#xa0;; sur une mémoire flash, d&apos;anciennes cellules peuvent garder les données).</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks, except blocks a snapshot still shares (the kind of disk could not be told; on flash, old cells may keep the data).</source>
        <translation>%1&#xa0;: l&apos;effacement écrase les blocs des fichiers eux-mêmes, sauf ceux qu&apos;un instantané partage encore (le type de disque n&apos;a pas pu être déterminé&#xa0;; sur une mémoire flash, d&apos;anciennes cellules peuvent garder les données).</translation>
    </message>
</context>
<context>
    <name>WhatGoes</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 fichier</numerusform>
            <numerusform>%1 fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s)</source>
        <translation>
            <numerusform>%1 dossier</numerusform>
            <numerusform>%1 dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 Po</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 Eo</translation>
    </message>
    <message>
        <source>%1, %2, in %3</source>
        <translation>%1, %2, dans %3</translation>
    </message>
    <message>
        <source>the folder %1 with %2 and %3</source>
        <translation>le dossier %1 avec %2 et %3</translation>
    </message>
</context>
<context>
    <name>WindowWipes</name>
    <message>
        <source>Wipe Free Space</source>
        <translation>Nettoyer l&apos;espace libre</translation>
    </message>
    <message>
        <source>The free space cannot be wiped: %1.</source>
        <translation>L&apos;espace libre ne peut pas être nettoyé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Wipe the free space of this volume now?</source>
        <translation>Nettoyer maintenant l&apos;espace libre de ce volume&#xa0;?</translation>
    </message>
    <message>
        <source>Wiping Free Space ...</source>
        <translation>Nettoyage de l&apos;espace libre...</translation>
    </message>
    <message>
        <source>Volume: %1</source>
        <translation>Volume&#xa0;: %1</translation>
    </message>
    <message>
        <source>Free Space to Fill: %1</source>
        <translation>Espace libre à remplir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Filling the free space of: %1</source>
        <translation>Remplissage de l&apos;espace libre de&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bytes Written: %1</source>
        <translation>Octets écrits&#xa0;: %1</translation>
    </message>
    <message>
        <source>Handing the filled space back on: %1</source>
        <translation>Restitution de l&apos;espace rempli sur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rewriting the journal of: %1</source>
        <translation>Réécriture du journal de&#xa0;: %1</translation>
    </message>
    <message>
        <source>Journal Bytes Rewritten: %1</source>
        <translation>Octets du journal réécrits&#xa0;: %1</translation>
    </message>
    <message>
        <source>Discarding the free space of: %1</source>
        <translation>Abandon de l&apos;espace libre de&#xa0;: %1</translation>
    </message>
    <message>
        <source>Volume Bytes Gone Through: %1</source>
        <translation>Octets du volume parcourus&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1% Complete </source>
        <translation>%1&#xa0;% terminé </translation>
    </message>
    <message>
        <source>Wipe cancelled: the fill was let go at once.  %1 of %2 free had been overwritten.</source>
        <translation>Nettoyage annulé&#xa0;: le remplissage a été aussitôt libéré.  %1 sur %2 d&apos;espace libre avaient été écrasés.</translation>
    </message>
    <message>
        <source>Wipe cancelled: the free space was wiped and the journal rewritten, but the device was not asked to discard all of the free space.</source>
        <translation>Nettoyage annulé&#xa0;: l&apos;espace libre a été nettoyé et le journal réécrit, mais il n&apos;a pas été demandé au périphérique d&apos;abandonner tout l&apos;espace libre.</translation>
    </message>
    <message>
        <source>Wipe cancelled: the free space was wiped, but the journal was not yet rewritten, so old copies of names may remain in it.</source>
        <translation>Nettoyage annulé&#xa0;: l&apos;espace libre a été nettoyé, mais le journal n&apos;a pas encore été réécrit&#xa0;; d&apos;anciennes copies de noms peuvent donc y subsister.</translation>
    </message>
    <message>
        <source>The free space could not be wiped (%1); the fill was let go.</source>
        <translation>L&apos;espace libre n&apos;a pas pu être nettoyé (%1)&#xa0;; le remplissage a été libéré.</translation>
    </message>
    <message>
        <source>%1 of the free space of volume %2 are kept for the administrator and were not reached: files removed recently may be there.</source>
        <translation>%1 de l&apos;espace libre du volume %2 sont réservés à l&apos;administrateur et n&apos;ont pas été atteints&#xa0;: des fichiers supprimés récemment peuvent s&apos;y trouver.</translation>
    </message>
    <message>
        <source>Wipe the free space again as administrator to reach them?  You will be asked for an administrator&apos;s password; once begun, that wipe cannot be cancelled from here.</source>
        <translation>Nettoyer de nouveau l&apos;espace libre en tant qu&apos;administrateur pour les atteindre&#xa0;?  Le mot de passe d&apos;un administrateur vous sera demandé&#xa0;; une fois commencé, ce nettoyage ne pourra pas être annulé d&apos;ici.</translation>
    </message>
    <message>
        <source>Wiping as administrator the free space of: %1</source>
        <translation>Nettoyage en tant qu&apos;administrateur de l&apos;espace libre de&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your own wipe of volume %1 stands; sudo dravik wipe-free %2 in a terminal reaches the rest.</source>
        <translation>Votre propre nettoyage du volume %1 reste acquis&#xa0;; sudo dravik wipe-free %2 dans un terminal atteint le reste.</translation>
    </message>
    <message>
        <source>pkexec, which asks for an administrator&apos;s password, is not installed.</source>
        <translation>pkexec, qui demande le mot de passe d&apos;un administrateur, n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1.</source>
        <translation>pkexec n&apos;a pas pu être lancé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the administrator&apos;s authorisation was refused or dismissed.</source>
        <translation>l&apos;autorisation de l&apos;administrateur a été refusée ou annulée.</translation>
    </message>
    <message>
        <source>polkit could not ask for an administrator&apos;s authorisation.</source>
        <translation>polkit n&apos;a pas pu demander l&apos;autorisation d&apos;un administrateur.</translation>
    </message>
    <message>
        <source>polkit could not ask for an administrator&apos;s authorisation (%1).</source>
        <translation>polkit n&apos;a pas pu demander l&apos;autorisation d&apos;un administrateur (%1).</translation>
    </message>
    <message>
        <source>The free space kept for the administrator was not wiped: %1</source>
        <translation>L&apos;espace libre réservé à l&apos;administrateur n&apos;a pas été nettoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>As administrator:</source>
        <translation>En tant qu&apos;administrateur&#xa0;:</translation>
    </message>
    <message>
        <source>Erase the Trash</source>
        <translation>Effacer la corbeille</translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>La corbeille est vide.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1, in %2</source>
        <extracomment>%1: the size of the items, %2: the trash folders they lie in (&quot;2 trash folders&quot;).</extracomment>
        <translation>
            <numerusform>%n élément, %1, dans %2</numerusform>
            <numerusform>%n éléments, %1, dans %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trash folder(s)</source>
        <translation>
            <numerusform>%n dossier de corbeille</numerusform>
            <numerusform>%n dossiers de corbeille</numerusform>
        </translation>
    </message>
    <message>
        <source>Erase everything in the trash now?</source>
        <translation>Effacer maintenant tout le contenu de la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY erase every file and folder in the trash, and the records of where they came from.  They cannot be got back.</source>
        <translation>Répondre «&#xa0;Oui&#xa0;» effacera DÉFINITIVEMENT tous les fichiers et dossiers de la corbeille, ainsi que les informations sur leur provenance.  Ils ne pourront pas être récupérés.</translation>
    </message>
    <message>
        <source>Erasing Files ...</source>
        <translation>Effacement des fichiers...</translation>
    </message>
</context>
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
        <translation>Choisissez le ou les fichiers, ou le dossier entier, à supprimer, puis cliquez sur «&#xa0;Supprimer les éléments sélectionnés&#xa0;» dans le menu &amp;Fichier (ou appuyez sur la touche «&#xa0;Suppr&#xa0;»). Dravik se met aussitôt au travail et supprime de façon sûre les fichiers sélectionnés.</translation>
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
        <source>%1%</source>
        <extracomment>The progress bar&apos;s value as a screen reader says it: a percentage.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Erasing Files ...</source>
        <translation>Effacement des fichiers...</translation>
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
        <translation>Rechercher des &amp;mises à jour en ligne...</translation>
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
<context>
    <name>main</name>
    <message>
        <source>dravik: the window needs a display (neither DISPLAY nor WAYLAND_DISPLAY is set); to erase from a terminal use: dravik erase [--recursive] PATH...
</source>
        <translation>dravik: la fenêtre a besoin d&apos;un affichage (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)&#xa0;; pour effacer depuis un terminal, utilisez&#xa0;: dravik erase [--recursive] CHEMIN...
</translation>
    </message>
</context>
</TS>
