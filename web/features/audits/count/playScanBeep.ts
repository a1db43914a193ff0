type AudioContextClass = typeof AudioContext;

/** One short tone: high for an accepted scan, low otherwise. Silent where the browser has no audio. */
export function playScanBeep(accepted: boolean): void {
  const Context = (globalThis as { AudioContext?: AudioContextClass; webkitAudioContext?: AudioContextClass }).AudioContext ??
    (globalThis as { webkitAudioContext?: AudioContextClass }).webkitAudioContext;
  if (!Context) return;
  try {
    const context = new Context();
    const oscillator = context.createOscillator();
    const gain = context.createGain();
    const length = accepted ? 0.12 : 0.25;
    oscillator.frequency.value = accepted ? 1046 : 330;
    gain.gain.setValueAtTime(0.08, context.currentTime);
    gain.gain.exponentialRampToValueAtTime(0.0001, context.currentTime + length);
    oscillator.connect(gain).connect(context.destination);
    oscillator.onended = () => void context.close().catch(() => undefined);
    oscillator.start();
    oscillator.stop(context.currentTime + length);
  } catch {
    // A tone is a courtesy; a device that cannot play one counts just the same.
  }
}
