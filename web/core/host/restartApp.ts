import { invoke } from './hostBridge';

/** Ends the program and starts it again with the same arguments. */
export async function restartApp(): Promise<void> {
  await invoke<null>('plugin:process|restart');
}
