package com.zolta.runframe;

import java.lang.ref.WeakReference;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** A Java side that notes each call and gives fixed answers (docs/java-contract.md). */
final class Runframe {
    static final List<String> calls = new ArrayList<>();
    static boolean isThrowing;
    static String lastRequest;
    static long lastTarget;
    private static final List<WeakReference<Object>> crossed = new ArrayList<>();

    static native byte[] GetFileData(String name);
    static native int requestScreenOrientation();
    static native void registerToNative(int unused, boolean registered, boolean fakeRegistered);
    static native void commandToNative(int code, String text);
    static native void notifyForLoginToNative(int code, String text);
    static native void startGameToNative();
    static native void notificationToNative(int code, String unused);
    static native void dataReceivedToNative(int action, String json, long target);

    static void initialize(String a, String b, String c, String d, String e, String f, boolean flag) {
        note("initialize", a, b, c, d, e, f, flag);
    }
    static void Login() { note("Login"); }
    static void LoginWithAccount(String user, String password) { note("LoginWithAccount", user, password); }
    static void FakeLogin() { note("FakeLogin"); }
    static void FakeLoginWithAccount(String user, String password) { note("FakeLoginWithAccount", user, password); }
    static void register(int serverID, String code) { note("register", serverID, code); }
    static void registerWithInviteCode(String code) { note("registerWithInviteCode", code); }
    static void registerWithServerID(int serverID, int second) { note("registerWithServerID", serverID, second); }
    static void ResetAccount() { note("ResetAccount"); }
    static void changeUserInfo(String name, String authKey) { note("changeUserInfo", name, authKey); }
    static void closeSocket() { note("closeSocket"); }
    static void VisitWeb(String address) { note("VisitWeb", address); }
    static void ReceiveMessage(int code, String json) { note("ReceiveMessage", code, watch(json)); }
    static void ClearAll() { note("ClearAll"); }

    static int PostRequest(int action, String json, long target, boolean ignoreDuplicates, int level, int mode, int key) {
        lastRequest = json;
        lastTarget = target;
        return answer(1, "PostRequest", action, ignoreDuplicates, level, mode, key);
    }
    static int NewActionKey() { return answer(42, "NewActionKey"); }
    static boolean connectWithSocket() { return answer(true, "connectWithSocket"); }
    static String CreateJsonWithAction(int action) {
        return answer("{\"AUTH_KEY\":\"s3cret\",\"ACTION_KEY\":9}", "CreateJsonWithAction", action);
    }
    static String getUserInfo() { return answer("{\"username\":\"ann\",\"authkey\":\"s3cret\"}", "getUserInfo"); }
    static String getServerList(boolean fake) { return answer(null, "getServerList", fake); }
    static String getSystemInfo() { return answer(watch(new String("{}")), "getSystemInfo"); }
    static String formatDate(int first, int second) { return answer("", "formatDate", first, second); }
    static byte[] loadFileFromAssets(String path) {
        return answer(watch("1.4.0".getBytes(StandardCharsets.UTF_8)), "loadFileFromAssets", watch(path));
    }

    /** How many of the watched arguments and results something still holds. */
    static int countSurvivors() {
        System.gc();
        return (int) crossed.stream().filter(reference -> reference.get() != null).count();
    }

    private static void note(String method, Object... arguments) {
        calls.add(method + Arrays.toString(arguments));
        if (isThrowing) {
            throw new IllegalStateException("s3cret");
        }
    }

    private static <T> T answer(T result, String method, Object... arguments) {
        note(method, arguments);
        return result;
    }

    private static <T> T watch(T object) {
        crossed.add(new WeakReference<>(object));
        return object;
    }
}
