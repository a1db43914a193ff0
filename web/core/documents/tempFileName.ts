/**
 * The name a printed file gets in the temporary folder: the time in milliseconds, "-" and the given name,
 * with path separators and NUL replaced so a name can never point outside that folder.
 */
export function tempFileName(fileName: string, now: number): string {
  return `${now}-${fileName.replace(/[/\\\0]/g, '-')}`;
}
