package com.games.tovra.ux;

/** The game's command channel: it answers one command, and remembers the last. */
public final class CrossDelegate {
    public static String lastCall;

    public static native String invokeNative(int command, String json);

    static String nativeInvoke(int command, String json) {
        lastCall = command + json.replaceAll("\\s", "");
        return command == 1010 ? "{\"Time\":\"๒๕๖๗ 😀\"}" : null;
    }
}
