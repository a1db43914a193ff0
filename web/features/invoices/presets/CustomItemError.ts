export class CustomItemError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'CustomItemError';
  }
}
