export class TaxZoneError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'TaxZoneError';
  }
}
