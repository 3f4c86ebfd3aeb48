package com.zolta.runframe;

/** The entries for the owner of the GL surface (docs/java-contract.md). */
final class Renderer {
    static native void setFolders(String content, String data);
    static native void surfaceCreated(int width, int height);
    static native boolean drawFrame();
    static native double getFrameInterval();
    static native void touch(int phase, int finger, float x, float y);
    static native void keyPressed(int keyCode);
    static native void pause();
    static native void resume();
}
