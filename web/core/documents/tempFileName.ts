/**
 * The name a printed file gets in the temporary folder: the time in milliseconds, "-" and the given name
 * reduced to ASCII letters, digits, "_", "-" and "." (accents dropped, anything else "_"), so a name made
 * from a server's text can never leave that folder or trip the program that prints it.
 */
export function tempFileName(fileName: string, now: number): string {
  const ascii = fileName.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
  return `${now}-${ascii.replace(/[^A-Za-z0-9_.-]/g, '_')}`;
}
