export interface ReportSection {
  heading: string;
  /** The first row is the header row. */
  rows: string[][];
  /** Shown instead of a table when there is no row after the header. */
  empty: string;
}

/** What an export writes, whichever the format. */
export interface StatisticsReport {
  title: string;
  subtitle: string;
  sections: ReportSection[];
}

export const bodyRowsOf = (section: ReportSection) => section.rows.slice(1);
