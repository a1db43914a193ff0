import { invoke } from './hostBridge';

/** Writes the text (UTF-8) where `writeFile` may write. */
export async function writeTextFile(path: string, contents: string): Promise<void> {
  await invoke<null>('plugin:fs|write_text_file', { path, contents });
}
