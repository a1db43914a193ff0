export type PrinterChoice = 'ql800' | 'browser';
