/** The list with the record in place of the one of its id, or first where the list had none (a new record). */
export function withRecord<Row extends { id: string }>(rows: readonly Row[], record: Row): Row[] {
  const at = rows.findIndex((row) => row.id === record.id);
  return at === -1 ? [record, ...rows] : rows.map((row, index) => (index === at ? record : row));
}

export function withoutRecord<Row extends { id: string }>(rows: readonly Row[], id: string): Row[] {
  return rows.filter((row) => row.id !== id);
}
