/** "S/N " and the serials joined by ", "; empty when there are none. */
export function formatSerialLine(serials: readonly string[] | null | undefined): string {
  return serials && serials.length > 0 ? `S/N ${serials.join(', ')}` : '';
}
