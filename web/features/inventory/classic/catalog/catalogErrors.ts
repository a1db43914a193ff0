// The provider-neutral failures of a catalogue lookup; callers tell them apart by class.

export class CatalogError extends Error {
  constructor(message: string) {
    super(message);
    this.name = new.target.name;
  }
}

export class CatalogConfigError extends CatalogError {
  constructor(readonly missing: string[]) {
    super(`Catalog provider not configured: ${missing.join(', ')}`);
  }
}

export class CatalogInputError extends CatalogError {}

export class CatalogNotFoundError extends CatalogError {}

export class CatalogAuthError extends CatalogError {}

export class CatalogHttpError extends CatalogError {
  constructor(readonly status: number) {
    super(`HTTP ${status}`);
  }
}

export class CatalogTransportError extends CatalogError {}
