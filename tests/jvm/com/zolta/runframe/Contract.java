package com.zolta.runframe;

import com.games.tovra.ux.CrossDelegate;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Objects;

/** Drives the library through its exports, as the application does. Arguments: the content and a data folder. */
final class Contract {
    private static native boolean prepare(int width, int height);
    private static native void logIn();
    private static native void callEveryMethod(boolean onNewThread);
    private static native void sendGameCommands();
    private static native void callWhatIsMissing();
    private static native int countLeaks(int rounds);
    private static native String takeNotes();
    private static native String takeLog();

    public static void main(String[] folders) throws Exception {
        System.loadLibrary("tovra");
        System.loadLibrary("jvm_probe");
        launch(folders[0], folders[1]);
        logInAndAnswer();
        callTheOtherNatives(Path.of(folders[1]));
        resolveEverySignature();
        useTheGamesChannel();
        surviveFailures();
        expect(countLeaks(10_000), 0);
    }

    private static void launch(String content, String data) throws InterruptedException {
        Renderer.setFolders(content, data);
        expect(prepare(480, 320), true);
        Runframe.commandToNative(-1000, "th_TH");
        Runframe.notifyForLoginToNative(-5, null);
        Runframe.registerToNative(0, true, false);
        Renderer.surfaceCreated(480, 320);
        Renderer.resume();
        // The game starts at a frame after the library has read its list of downloads, on a thread of its own.
        String log = "";
        String notes = "";
        for (int frame = 0; frame < 10_000 && notes.isEmpty(); frame++) {
            expect(Renderer.drawFrame(), true);
            log += takeLog();
            notes += takeNotes();
            Thread.sleep(1);
        }
        expect(notes, "started");
        expectInLog("locale: -th_th-", log);
    }

    private static void logInAndAnswer() throws InterruptedException {
        takeCalls();
        logIn();
        Runframe.notifyForLoginToNative(-5, "{\"UID\":\"77\",\"Hash\":\"h\"}");
        expect(takeCalls(), "Login[] CreateJsonWithAction[301] PostRequest[301, true, 0, 1, 9] getUserInfo[]");
        expect(Runframe.lastRequest.replaceAll("\\s|\\\\n|\\\\t", ""), """
            {"ACTION":301,"COM_TYPE":1,"DE_USER_ID":"77","DE_VALUE":"{\\"ACTION_KEY\\":9,\
            \\"Name\\":\\"\\\\u0e19\\\\u0e49\\\\u0e2d\\\\u0e07\\\\ud83d\\\\ude00\\"}","Hash":"h"}""");

        Thread network = new Thread(() -> {
            Runframe.dataReceivedToNative(301, "{\"Msg\":\"สวัสดี😀\"}", Runframe.lastTarget);
            Runframe.dataReceivedToNative(7, null, 0);
        });
        network.start();
        network.join();
        expect(takeNotes(), "");
        Renderer.drawFrame();
        expect(takeNotes(), "before 301|game 301 สวัสดี😀|timeout 7");
    }

    private static void callTheOtherNatives(Path data) throws Exception {
        Path file = Files.write(data.resolve("three"), new byte[] {1, 0, -1});
        expect(Arrays.toString(Runframe.GetFileData(file.toString())), "[1, 0, -1]");
        expect(Runframe.GetFileData(Files.write(file, new byte[0]).toString()), null);
        expect(Runframe.GetFileData("missing"), null);
        expect(Runframe.GetFileData(null), null);
        expect(Runframe.requestScreenOrientation(), 1);
        Runframe.startGameToNative();
        Runframe.notificationToNative(99, null);
        expectInLog("startGameToNative: .......\nnotification: new email");

        Renderer.touch(0, 0, 10, 10);
        Renderer.touch(2, 0, 10, 10);
        Renderer.keyPressed(4);
        Renderer.pause();
        expect(prepare(480, 320), true);
        Renderer.surfaceCreated(480, 320);
        Renderer.resume();
        Runframe.commandToNative(2001, null);
        expect(takeNotes(), "back|background|foreground|command 2001");
        expect(Renderer.drawFrame() && Renderer.getFrameInterval() > 0, true);
    }

    private static void resolveEverySignature() {
        for (boolean onNewThread : new boolean[] {false, true}) {
            takeCalls();
            callEveryMethod(onNewThread);
            expect(Runframe.calls.size(), 23);
            expect(takeCalls(), """
                initialize[a, b, c, d, e, f, true] Login[] LoginWithAccount[u, p] FakeLogin[] \
                FakeLoginWithAccount[u, p] register[3, code] registerWithInviteCode[code] registerWithServerID[3, -1] \
                ResetAccount[] changeUserInfo[n, k] closeSocket[] VisitWeb[] ReceiveMessage[-101, {}] ClearAll[] \
                PostRequest[1, false, 2, 0, 4] NewActionKey[] connectWithSocket[] CreateJsonWithAction[1] \
                getUserInfo[] getServerList[true] getSystemInfo[] formatDate[1, 2] \
                loadFileFromAssets[ResourceVersion]""");
            expect(Runframe.lastTarget, -0x123456789L);
            expect(takeNotes(), "1|42|true|true|null|{}||1.4.0");
        }
    }

    private static void useTheGamesChannel() throws InterruptedException {
        sendGameCommands();
        expect(CrossDelegate.lastCall, "1010{\"Format\":\"yyyy-MM-dd\",\"Time\":5}");
        expect(takeNotes(), "false|๒๕๖๗ 😀");

        String[] answer = new String[1];
        Thread chat = new Thread(() -> answer[0] = CrossDelegate.invokeNative(2011, null));
        chat.start();
        chat.join();
        expect(answer[0].replaceAll("\\s", ""), "{\"HasLogin\":0}");
        expect(CrossDelegate.invokeNative(2002, "{\"LdLayer\":99}").replaceAll("\\s", ""), "{\"LayerName\":\"\"}");
        expect(CrossDelegate.invokeNative(7, "{}"), null);
    }

    private static void surviveFailures() {
        callWhatIsMissing();
        expectInLog("PostRequest does not exist in java\nAnything does not exist in java");
        Runframe.isThrowing = true;
        callEveryMethod(false);
        Runframe.isThrowing = false;
        expect(takeNotes(), "0|0|false|false|null|null|null|");
        expectInLog("getSystemInfo threw an exception in java");
    }

    private static String takeCalls() {
        String calls = String.join(" ", Runframe.calls);
        Runframe.calls.clear();
        return calls;
    }

    private static void expectInLog(String lines) {
        expectInLog(lines, takeLog());
    }

    private static void expectInLog(String lines, String log) {
        if (!log.contains(lines) || log.contains("s3cret")) {
            throw new AssertionError("the log should hold \"" + lines + "\" and no secret:\n" + log);
        }
    }

    private static void expect(Object actual, Object expected) {
        if (!Objects.equals(actual, expected)) {
            throw new AssertionError("\nexpected " + expected + "\nbut got  " + actual);
        }
    }
}
