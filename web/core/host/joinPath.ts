import { invoke } from './hostBridge';

/** The parts joined into one normalised path by the host. */
export const joinPath = (...paths: string[]) => invoke<string>('plugin:path|join', { paths });
