import { transactionCount } from './recordTotals';

/** The question before a category's deletion, telling where its live transactions go. */
export function categoryDeleteText(name: string, liveTransactions: number): string {
  const question = `Are you sure you want to delete "${name}"?`;
  return liveTransactions > 0 ? `${question} Its ${transactionCount(liveTransactions)} will be reassigned to "Miscellaneous".` : question;
}
