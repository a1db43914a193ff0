import { invoke } from './hostBridge';

/** The running program's version text, such as "0.5.0-beta.5". */
export const appVersion = () => invoke<string>('plugin:app|version');
