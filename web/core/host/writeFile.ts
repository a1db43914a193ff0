import { bytesToBase64 } from './bytesToBase64';
import { invoke } from './hostBridge';

/** Writes the bytes to a path below the temporary folder or to a file chosen in the save dialog. */
export async function writeFile(path: string, data: Uint8Array | ArrayBuffer | Blob): Promise<void> {
  const bytes =
    data instanceof Uint8Array ? data : new Uint8Array(data instanceof Blob ? await data.arrayBuffer() : data);
  await invoke<null>('plugin:fs|write_file', { path, data: bytesToBase64(bytes) });
}
