#pragma once
// HFC-227ea gas suppression of one protected zone: the specific volume of the superheated vapour, the
// design quantity and the total with the pipe-network margin. Volumes in m³, temperatures in °C,
// concentrations and margins in %, quantities in kg.

namespace fire {

// Specific volume of the superheated vapour S = 0.1269 + 0.000513·T in m³/kg.
double hfc227eaSpecificVolume(double temperature);

// Design quantity W = V·C / (S·(100 − C)) in kg.
double hfc227eaDesignQuantity(double volume, double concentration, double specificVolume);

// Total quantity with the pipe-network margin W·(margin/100 + 1) in kg.
double hfc227eaTotalQuantity(double designQuantity, double margin);

}  // namespace fire
