import { transitText } from './transitText';

/** "1 unit" / "3 units" in the language shown now. */
export const formatUnits = (count: number): string => transitText('units', { count });
