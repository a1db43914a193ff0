import { invoke } from './hostBridge';

/** The user's private temporary folder, which the page's files may be written below. */
export const tempDir = () => invoke<string>('plugin:path|resolve_directory', { directory: 'temp' });
