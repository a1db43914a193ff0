import type { LinkedSource } from '../model/LedgerRecords';
import { accountingText } from './accountingText';

/** The business record an entry came from, named in the language shown. */
export const linkedSourceLabel = (source: LinkedSource): string => accountingText(`linked.${source}`);
