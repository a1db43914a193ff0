import { invoke } from './hostBridge';

/** Opens a file below the temporary folder with its default application. */
export async function openPath(path: string): Promise<void> {
  await invoke<null>('plugin:opener|open_path', { path });
}
