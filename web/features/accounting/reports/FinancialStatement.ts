/** A computed line (current earnings) has an empty code. */
export interface StatementDocumentLine {
  code: string;
  label: string;
  amount: number;
}

export interface StatementSection {
  heading: string;
  lines: StatementDocumentLine[];
  total: { label: string; amount: number };
}

export interface StatementSummary {
  label: string;
  amount: number;
  strong?: boolean;
}

/** One statement as the screen, the CSV file and the PDF all render it, in the language shown. */
export interface FinancialStatement {
  title: string;
  subtitle: string;
  sections: StatementSection[];
  summary: StatementSummary[];
}
