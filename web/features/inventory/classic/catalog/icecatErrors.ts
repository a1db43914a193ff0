// The failures of the Icecat lookups, as the scanner page shows them; the provider translates them.

export class IcecatError extends Error {
  constructor(message: string) {
    super(message);
    this.name = new.target.name;
  }
}

export class IcecatConfigError extends IcecatError {
  constructor(readonly missing: string[]) {
    super(`Icecat configuration is incomplete. Missing values: ${missing.join(', ')}`);
  }
}

export class IcecatMissingGtinError extends IcecatError {
  constructor() {
    super('A GTIN is required to perform a lookup.');
  }
}

export class IcecatMissingMpnError extends IcecatError {
  constructor() {
    super('An MPN is required to perform a lookup.');
  }
}

export class IcecatNotFoundError extends IcecatError {
  constructor() {
    super('No Icecat catalog data was found for this GTIN.');
  }
}

export class IcecatAuthError extends IcecatError {
  constructor() {
    super('Icecat rejected the request credentials (401/403).');
  }
}

export class IcecatHttpError extends IcecatError {
  constructor(readonly status: number) {
    super(`Icecat request failed with HTTP status ${status}.`);
  }
}

export class IcecatTransportError extends IcecatError {
  constructor(reason?: string) {
    super(reason ? `The Icecat request could not be completed: ${reason}` : 'The Icecat request could not be completed.');
  }
}
